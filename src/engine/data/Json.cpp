/*
 * Parses JSON text into Json values that know their file and line, and gives checked access to
 * them. The library's parser sends events to Parser, which puts each value into the innermost open
 * list or record and throws on malformed, repeated or too deeply nested input. The accessors go
 * through As, so asking for the wrong type ends in FailExpecting, whose message names the key, the
 * place and what was found.
 */
#include "engine/data/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace qel {
namespace {

/// Walks the text for the library's lexer, and counts the lines that it has read from.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    struct Lines {
        int current = 1;
        int ofLastToken = 1;  ///< Differs where the lexer has looked past the end of a number.
    };

    char operator*() const { return *position; }
    bool operator==(const LineCounter& other) const { return position == other.position; }

    LineCounter& operator++()
    {
        // The line is noted before the character is counted. In "12" followed by a newline, the
        // lexer must read the newline to see that the number has ended: `current` is then 2, but
        // `ofLastToken` is still 1, the number's line.
        lines->ofLastToken = lines->current;
        lines->current += *position++ == '\n';
        return *this;
    }

    const char* position;
    // Shared by pointer, because the library copies the iterator and the counts must reach the
    // parser.
    Lines* lines;
};

}

class Json::Parser final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Parser(std::string file) : _file(std::make_shared<std::string>(std::move(file))) {}

    Json Run(std::string_view text)
    {
        nlohmann::json::sax_parse(LineCounter{text.data(), &_lines}, LineCounter{text.data() + text.size(), &_lines},
                                  this);
        return std::move(_root);
    }

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(int64_t value) override { return Put(Json(value)); }
    bool number_unsigned(uint64_t value) override
    {
        // A whole number above INT64_MAX, such as 9223372036854775808, becomes a double and may
        // lose digits.
        return Put(value > INT64_MAX ? Json(double(value)) : Json(int64_t(value)));
    }
    bool number_float(double value, const std::string&) override { return Put(Json(value)); }
    bool string(std::string& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Put(List()); }
    bool start_object(size_t) override { return Put(Record()); }

    bool key(std::string& key) override
    {
        _key = std::move(key);
        return true;
    }

    bool end_array() override
    {
        _open.pop_back();
        return true;
    }

    bool end_object() override
    {
        // Sorting views of the keys puts equal ones side by side and leaves the members in their
        // written order.
        std::vector<std::string_view> keys;
        for (const Json& member : _open.back()->members())
            keys.push_back(member._key);
        std::ranges::sort(keys);
        if (const auto twice = std::ranges::adjacent_find(keys); twice != keys.end())
            _open.back()->Fail(fmt::format("\"{}\" is given twice", *twice));
        return end_array();
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        // The library's message starts with its own error number and position.
        const std::string_view message = error.what();
        // What follows the first " - " is kept. Without one, only the first word, the bracketed
        // error number, is dropped.
        const size_t reason = message.find(" - ");
        Fail(fmt::format("malformed JSON: {:.200}",
                         message.substr(reason != message.npos ? reason + 3 : message.find(' ') + 1)));
    }

private:
    bool Put(Json value)
    {
        value._file = _file;
        // Set before the value is placed. A list or record gets the line of its opening bracket,
        // since this runs when it starts.
        value._line = _lines.ofLastToken;
        Json& placed = _open.empty()            ? _root = std::move(value)
                       : _open.back()->isList() ? _open.back()->Append(std::move(value))
                                                : _open.back()->Add(std::move(_key), std::move(value));
        if (placed.isList() || placed.isRecord())
            _open.push_back(&placed);
        // 64 open levels pass and the 65th fails. This also bounds functions that recurse through
        // a parsed document, such as ToText.
        if (_open.size() > kMaxDepth)
            Fail(fmt::format("nested more than {} deep", kMaxDepth));
        return true;
    }

    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw ContentError(fmt::format("{}:{}", *_file, _lines.ofLastToken), problem);
    }

    std::shared_ptr<const std::string> _file;
    LineCounter::Lines _lines;
    Json _root;
    // The open lists and records, outermost first. The pointers hold because only the last one
    // grows: a vector that contains an open child gets no new element until that child is closed.
    std::vector<Json*> _open;
    std::string _key;
};

Json Json::List()
{
    Json list;
    list._value = Items();
    return list;
}

Json Json::Record()
{
    Json record;
    record._value = Members();
    return record;
}

Json Json::Parse(std::string_view text, std::string file)
{
    return Parser(std::move(file)).Run(text);
}

// Writes compact text on one line, with members in their stored order.
std::string Json::ToText() const
{
    const auto write = [](const nlohmann::json& scalar) {
        // Bytes that are not valid UTF-8 are replaced, where the library would otherwise throw.
        return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    return std::visit(
        [&]<class T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_base_of_v<std::vector<Json>, T>) {
                std::string text = isList() ? "[" : "{";
                for (const Json& child : value) {
                    // More than the opening bracket means that a child came before: "[" gets no
                    // comma, but "[1" does.
                    text += text.size() > 1 ? "," : "";
                    text += isList() ? "" : write(child._key) + ':';
                    text += child.ToText();
                }
                return text + (isList() ? ']' : '}');
            } else {
                return write(value);
            }
        },
        _value);
}

template <class T>
const T& Json::As(std::string_view what) const
{
    if (!std::holds_alternative<T>(_value))
        FailExpecting(what);
    return std::get<T>(_value);
}

bool Json::boolean() const
{
    return As<bool>("true or false");
}

int64_t Json::integer() const
{
    return As<int64_t>("a whole number");
}

double Json::number() const
{
    // Whole numbers are accepted here, while integer() refuses 2.0, which is parsed as a double.
    return std::holds_alternative<int64_t>(_value) ? double(integer()) : As<double>("a number");
}

const std::string& Json::string() const
{
    return As<std::string>("a string");
}

std::span<const Json> Json::items() const
{
    return As<Items>("a list [...]");
}

std::span<const Json> Json::members() const
{
    return As<Members>("a record {...}");
}

// Searches in written order and returns null for a missing key, but throws if this is not a
// record.
const Json* Json::Find(std::string_view key) const
{
    const std::span<const Json> all = members();
    const auto found = std::ranges::find(all, key, &Json::_key);
    return found != all.end() ? &*found : nullptr;
}

// The value must be a list already, or std::get throws its own exception and not a ContentError.
// The returned reference lasts until the list next grows.
Json& Json::Append(Json item)
{
    return std::get<Items>(_value).emplace_back(std::move(item));
}

// Does not look for an equal key; the parser does that when a record ends.
Json& Json::Add(std::string key, Json member)
{
    member._key = std::move(key);
    return std::get<Members>(_value).emplace_back(std::move(member));
}

std::string Json::place() const
{
    return _file ? fmt::format("{}:{}", *_file, _line) : "(memory)";
}

void Json::Fail(const std::string& problem) const
{
    throw ContentError(place(), problem);
}

void Json::FailExpecting(std::string_view what) const
{
    const std::string found = isList()     ? fmt::format("a list of {}", items().size())
                              : isRecord() ? "a record"
                                           : ToText();
    // For example: "name" must be a string, not 5. A value without a key is called "this", and
    // long text is cut to 60 characters.
    Fail(fmt::format("{} must be {}, not {:.60}", _key.empty() ? "this" : '"' + _key + '"', what, found));
}

}
