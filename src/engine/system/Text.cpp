/*
 * Handles text byte by byte, and gets readable class names from the compiler's mangled ones.
 */
#include "engine/system/Text.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace qel {
namespace {

char Lower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
}

}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // Two separators make three pieces: "a,,b" gives "a", "" and "b". The pieces are views into
    // the caller's text.
    std::vector<std::string_view> pieces(std::ranges::count(text, separator) + 1);
    for (std::string_view& piece : pieces)
        piece = TakeUntil(text, separator);
    return pieces;
}

std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view piece = text.substr(0, text.find(separator));
    // The 1 is for the separator. The last piece has none: for "ab", 3 is cut down to 2.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string_view LastPathPart(std::string_view path)
{
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

std::string ClassName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    // Demangling gives null when it fails, and the raw name then serves.
    const std::string_view name = plain ? plain.get() : type.name();
    // The search runs back from the first '<', so that colons among template arguments do not
    // count: a::B<c::D> gives B<c::D>.
    return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

}
