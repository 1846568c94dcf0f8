#pragma once

#include "engine/ui/Label.h"
#include "game/debug/DebugDisplay.h"
#include "game/debug/DebugParameterItem.h"
#include "game/debug/DebugParameterPanel.h"
#include "support/ToolkitTest.h"

namespace qel {

/// Clicks the entry of that name in whatever debug menus are loaded, without a hand, and gives its value afterwards.
inline std::string ClickEntry(std::string_view entry)
{
    for (const DebugParameterItem* item : FindComponents<DebugParameterItem>(Inactive::Include)) {
        std::string name, value;
        item->function()(false, name, value);
        if (name == entry) {
            item->function()(true, name, value);
            return value;
        }
    }
    throw std::logic_error(fmt::format("there is no entry {}", entry));
}

/// A debug menu in front of the test's player, who opens it with both grips and clicks with the left trigger.
class DebugMenu : public ToolkitTest {
protected:
    using enum ControllerButton;

    DebugMenu() { options.debug = true; }

    void StartMenu() { Start(R"({ "template": "common/debug/DebugDisplay" })"); }

    /// A row that counts its clicks.
    static DebugParameterFunction Counter(std::string title, const Tracked* owner = nullptr)
    {
        return {owner, [title, clicks = 0](bool clicked, std::string& name, std::string& value) mutable {
                    name = title;
                    value = std::to_string(clicks += clicked);
                }};
    }

    void PressBothGrips(float secondsApart = 0.1f) const
    {
        player.Press(Grip, Hand::Left);
        player.Wait(secondsApart);
        player.Click(Grip, Hand::Right);
        player.Release(Grip, Hand::Left);
        player.Wait(0.5f);
    }

    std::vector<std::string> rows()
    {
        std::vector<std::string> texts;
        for (const Object& row : Find("Rows").children())
            texts.push_back(row.FindChild("Name")->GetComponent<Label>()->text() + '=' +
                            row.FindChild("Value")->GetComponent<Label>()->text());
        return texts;
    }

    Vec3 RowAt(int index) { return Find("Rows").child(index).transform().position(); }

    /// The first row of that name.
    int RowNamed(std::string_view title)
    {
        const std::vector<std::string> texts = rows();
        for (size_t row = 0; row < texts.size(); ++row)
            if (texts[row].starts_with(std::string(title) + '='))
                return int(row);
        throw std::logic_error(fmt::format("there is no row {}", title));
    }

    void ClickRow(std::string_view title, int times = 1)
    {
        const int row = RowNamed(title);
        player.Aim(RowAt(row), Hand::Left);
        for (int click = 0; click < times; ++click)
            player.Click(Trigger, Hand::Left);
    }
};

}
