/*
 * Stores a flag or a counter in one integer, with a tag that says which it is; reading or setting
 * it in either form leaves the tag alone.
 */
#pragma once

namespace qel {

template <class T>
class TypeBuilder;

/// A game-state variable: a flag or a counter. Either can be read as the other.
class Value {
public:
    enum class Type { Flag, Integer, numTypes };

    static void Describe(TypeBuilder<Value>& type);

    // Only declared here, since a class is incomplete inside its own body; the constexpr
    // definitions follow it.
    static const Value valueDefaultTrue;
    static const Value valueDefaultFalse;

    constexpr Value() = default;
    constexpr explicit Value(bool flag) : _counter(flag) {}
    constexpr explicit Value(int counter) : _type(Type::Integer), _counter(counter) {}

    bool flag() const { return _counter != 0; }
    void setFlag(bool flag) { _counter = flag; }

    int counter() const { return _counter; }
    void setCounter(int counter) { _counter = counter; }

    Type type() const { return _type; }
    void setType(Type type) { _type = type; }

    // Compares the tag too, so Value(true) and Value(1) differ although both hold 1.
    bool operator==(const Value&) const = default;

private:
    Type _type = Type::Flag;
    int _counter = 0;
};

inline constexpr Value Value::valueDefaultTrue{true};
inline constexpr Value Value::valueDefaultFalse{false};

}
