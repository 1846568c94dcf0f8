/*
 * Replaces control tags in square brackets by the localised names of the controls. Each name goes
 * through StringDatabase, whose tag processing can lead back into ReplaceTags. The list of tags in
 * progress is shared by these nested calls and stops a name from expanding itself without end.
 */
#include "game/text/ControlStrings.h"

#include "engine/data/ContentError.h"
#include "game/text/StringDatabase.h"
#include "game/text/Tags.h"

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
    // A display name whose id lacks a text in some language throws a ContentError from here.
    for (const ControlString& control : _control)
        StringDatabase::instance().CheckReferences(control.controlDisplayName);
}

std::string ControlStrings::ReplaceTags(std::string_view str) const
{
    return ReplaceEnclosed(str, "[", ']', [this](std::string_view tag) -> std::optional<std::string> {
        // No value leaves the tag as it stands. If the name for "trigger" itself contains
        // "[trigger]", the inner tag stays.
        if (std::ranges::find(_replacing, tag) != _replacing.end())
            return std::nullopt;
        const auto control = std::ranges::find(_control, tag, &ControlString::controlNameTag);
        if (control == _control.end())
            return fmt::format("*Missing control name: {}*", tag);

        _replacing.emplace_back(tag);
        // The destructor takes the tag off after the translation is made, and also if that throws.
        // A tag left behind would stay unreplaced in later calls.
        struct Done {
            std::vector<std::string>& replacing;
            ~Done() { replacing.pop_back(); }
        } done{_replacing};
        return StringDatabase::instance().GetTranslation(control->controlDisplayName);
    });
}

}
