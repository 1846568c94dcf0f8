/*
 * Builds the result in one pass from left to right, copying plain text across and letting a
 * callback swap each enclosed run.
 */
#include "game/text/Tags.h"

namespace qel {

std::string ReplaceEnclosed(std::string_view text, std::string_view open, char close,
                            FunctionRef<std::optional<std::string>(std::string_view)> replace)
{
    std::string result;
    while (!text.empty()) {
        const size_t start = text.find(open);
        const size_t end = start == text.npos ? text.npos : text.find(close, start + open.size());
        if (end == text.npos) {
            result.append(text);
            break;
        }
        const size_t inner = start + open.size();
        result.append(text.substr(0, start));
        // Empty insides, as in "<>", are not passed to replace. The run is then copied whole, just
        // as when replace gives none.
        const std::optional<std::string> replacement =
            end > inner ? replace(text.substr(inner, end - inner)) : std::nullopt;
        result.append(replacement ? std::string_view(*replacement) : text.substr(start, end + 1 - start));
        text.remove_prefix(end + 1);
    }
    return result;
}

}
