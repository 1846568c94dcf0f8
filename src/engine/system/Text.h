#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace qel {

/// Only ASCII letters have a case here.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Takes the text up to the next separator, or all of it, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator);

/// What follows the last slash.
std::string_view LastPathPart(std::string_view path);

/// As written in the code, without namespaces and enclosing classes.
std::string ClassName(const std::type_info& type);

}
