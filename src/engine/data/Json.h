#pragma once

#include "engine/data/ContentError.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace qel {

/// A JSON value that remembers where it was written. Asking it for what it is not throws a ContentError.
class Json {
public:
    static constexpr size_t kMaxDepth = 64;

    Json() = default;
    explicit Json(bool value) : _value(value) {}
    explicit Json(int64_t value) : _value(value) {}
    explicit Json(double value) : _value(value) {}
    explicit Json(std::string value) : _value(std::move(value)) {}
    static Json List();
    static Json Record();

    /// `file` names the text in errors.
    static Json Parse(std::string_view text, std::string file);
    std::string ToText() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool isNumber() const { return std::holds_alternative<int64_t>(_value) || std::holds_alternative<double>(_value); }
    bool isString() const { return std::holds_alternative<std::string>(_value); }
    bool isList() const { return std::holds_alternative<Items>(_value); }
    bool isRecord() const { return std::holds_alternative<Members>(_value); }

    bool boolean() const;
    int64_t integer() const;
    double number() const;
    const std::string& string() const;
    std::span<const Json> items() const;

    /// In the order in which they were written.
    std::span<const Json> members() const;
    const Json* Find(std::string_view key) const;

    /// Of a member of a record.
    const std::string& key() const { return _key; }

    Json& Append(Json item);
    Json& Add(std::string key, Json member);

    /// As "file:line".
    std::string place() const;
    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void FailExpecting(std::string_view what) const;

private:
    class Parser;
    struct Items : std::vector<Json> {};
    struct Members : std::vector<Json> {};

    template <class T>
    const T& As(std::string_view what) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> _value;
    std::string _key;
    std::shared_ptr<const std::string> _file;
    int _line = 0;
};

}
