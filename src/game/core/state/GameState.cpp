#include "game/core/state/GameState.h"

namespace qel {

Value GameState::Get(std::string_view name, int defaultValue) const
{
    return GetOr(name, Value(defaultValue));
}

Value GameState::Get(std::string_view name, bool defaultValue) const
{
    return GetOr(name, defaultValue ? Value::valueDefaultTrue : Value::valueDefaultFalse);
}

Value GameState::GetOr(std::string_view name, Value absent) const
{
    const auto found = _state.find(name);
    return found != _state.end() ? found->second : absent;
}

void GameState::Set(std::string_view name, Value val)
{
    _state.insert_or_assign(std::string(name), val);
}

void GameState::Add(std::string_view name, int amount)
{
    Value value = Get(name, 0);
    value.setCounter(int(int64_t(value.counter()) + amount));  // Wraps round, whatever a save held.
    Set(name, value);
}

void GameState::Invert(std::string_view name)
{
    Value value = Get(name, false);
    value.setFlag(!value.flag());
    Set(name, value);
}

}
