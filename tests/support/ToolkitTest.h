#pragma once

#include "support/EngineTest.h"
#include "support/Near.h"
#include "support/ScriptedPlayer.h"

namespace qel {

/// A player at the origin of a floor, facing +z. Both hands grab with the grip and use with the trigger. The left stick
/// walks, and button two shows a straight beam on the left. The right stick turns, and teleports when pressed in.
class ToolkitTest : public EngineTest {
protected:
    ToolkitTest();

    /// Loads the player and the floor, then these objects, and lets them settle.
    /// They may use the templates "test/Block", a solid cube, and "test/Prop", a small one that can be picked up.
    void Start(std::string_view objects);

    Vec3 PositionOf(std::string_view path) { return Find(path).transform().position(); }

    /// Notes `name` in the journal whenever the event is raised.
    template <class AnyEvent>
    void Watch(AnyEvent& event, std::string name)
    {
        event.Add([this, name] { _journal.push_back(name); });
    }

    std::vector<std::string> TakeJournal() { return std::exchange(_journal, {}); }
    void TearDown() override { Quit(); }

    ScriptedPlayer player;

private:
    std::vector<std::string> _journal;
};

}
