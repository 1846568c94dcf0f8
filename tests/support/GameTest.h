#pragma once

#include "support/EngineTest.h"
#include "support/Near.h"
#include "support/ScriptedPlayer.h"

namespace qel {

/// The shipped game, started as the program starts it. After Quit it can be booted again, with the same save.
class GameTest : public EngineTest {
protected:
    /// Starts at the title or, as --level does, in a level. Returns once the player can see.
    void Boot(std::string_view level = {});

    /// The same, but no frame has run on return.
    void Launch(std::string_view level = {});

    /// Ships a level of these objects as a bundle, for later boots. It also gets a floor, and at the origin a
    /// checkpoint "Start" that is its start point.
    void ShipBundle(const std::string& level, std::string_view objects = {});

    /// Steps until no level is on its way and the view is clear. Gives "Level/Checkpoint", or nothing if that never
    /// happens.
    std::string Arrival();

    /// Jumps there, with saving, and waits to arrive.
    void Travel(const std::string& level, const std::string& checkpoint = "Start");

    /// What the fades have laid over the view.
    static Colour tint();

    ScriptedPlayer player;

private:
    std::vector<std::string> _ownBundles;
};

}
