#include "game/text/ControlStrings.h"

#include "engine/data/ContentError.h"
#include "game/text/StringDatabase.h"

namespace qel {

void ControlStrings::ControlString::Describe(TypeBuilder<ControlString>& type)
{
    type.Field("controlNameTag", &ControlString::controlNameTag)
        .Field("controlDisplayName", &ControlString::controlDisplayName);
}

void ControlStrings::Describe(TypeBuilder<ControlStrings>& type)
{
    type.Field("_control", &ControlStrings::_control);
}

void ControlStrings::Check() const
{
    for (const ControlString& control : _control)
        StringDatabase::instance().CheckReferences(control.controlDisplayName);
}

std::string ControlStrings::ReplaceTags(std::string_view str) const
{
    std::string result;
    while (!str.empty()) {
        const size_t open = str.find('[');
        const size_t close = open == str.npos ? str.npos : str.find(']', open + 1);
        if (close == str.npos || close == open + 1) {
            const size_t keep = close == str.npos ? str.size() : close;
            result.append(str.substr(0, keep));
            str.remove_prefix(keep);
            continue;
        }

        const std::string_view tag = str.substr(open + 1, close - open - 1);
        result.append(str.substr(0, open));
        const auto control = std::ranges::find(_control, tag, &ControlString::controlNameTag);
        if (std::ranges::find(_replacing, tag) != _replacing.end()) {
            result.append(str.substr(open, close + 1 - open));
        } else if (control == _control.end()) {
            result.append(fmt::format("*Missing control name: {}*", tag));
        } else {
            _replacing.emplace_back(tag);
            try {
                result.append(StringDatabase::instance().GetTranslation(control->controlDisplayName));
            } catch (...) {
                _replacing.pop_back();
                throw;
            }
            _replacing.pop_back();
        }
        str.remove_prefix(close + 1);
    }
    return result;
}

}
