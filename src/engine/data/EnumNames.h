#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace qel {

/// Enumerators are named in content by what the compiler calls them. Their values must lie in this range.
inline constexpr int kLowestEnumValue = -1;
inline constexpr int kHighestEnumValue = 46;

namespace detail {

template <auto Value>
constexpr std::string_view EnumeratorName()
{
    // The signature holds "Value = Scope::Name" for an enumerator, and "Value = (Scope)7" for any other value.
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(" :)") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class E, int... I>
constexpr auto EnumeratorNames(std::integer_sequence<int, I...>)
{
    return std::array{EnumeratorName<static_cast<E>(I + kLowestEnumValue)>()...};
}

}

/// Indexed from kLowestEnumValue, and empty where there is no enumerator.
template <class E>
inline constexpr auto kEnumNames =
    detail::EnumeratorNames<E>(std::make_integer_sequence<int, kHighestEnumValue - kLowestEnumValue + 1>());

/// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E value)
{
    const auto index = size_t(int(value) - kLowestEnumValue);
    return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view();
}

}
