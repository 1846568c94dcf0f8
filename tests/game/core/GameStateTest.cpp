#include "game/core/state/GameState.h"

#include "support/EngineTest.h"

namespace qel {
namespace {

using testing::Pair;

using Variables = EngineTest;

TEST_F(Variables, CountAndFlipFromWhateverWasThere)
{
    Load(R"({ "components": { "GameState": {} } })");
    GameState& state = *GameState::instance();
    state.Increment("tries");
    state.Decrement("tries");
    state.Decrement("Tries");
    state.Invert("lit");
    state.Increment("lit");
    state.Set("depth", Value(5));
    state.Invert("depth");
    state.Invert("gone");
    state.Clear("gone");

    EXPECT_EQ(state.Get("absent", 5), Value(5));
    EXPECT_EQ(state.Get("absent", false), Value(false));
    Value litTwice(true);
    litTwice.setCounter(2);
    EXPECT_THAT(state.GetEnumerator(), ElementsAre(Pair("Tries", Value(-1)), Pair("depth", Value(0)),
                                                   Pair("lit", litTwice), Pair("tries", Value(0))));
}

TEST_F(Variables, DecideWhetherAClipUnlocksItsAchievement)
{
    const auto clip = [](std::string name) {
        return R"({ "type": "AchievementAsset", "duration": 1, "_achievement": { "_steamAchievementAPIName": ")" +
               name + R"(" }, "_condition": [{ "variableName": "open", "valueBool": true, "localScope": true }] })";
    };
    Load(R"({ "name": "Gate", "components": { "GameState": {}, "PlayableDirector": { "playOnEnable": true,
        "timeline": { "tracks": [{ "type": "FlowControlTrack", "clips": [)" +
         clip("EARLY") + ',' + clip("LATE") + "] }] } } } }");
    StepSeconds(0.5f);
    GameState::instance()->Set("Gate//open", Value(true));
    StepSeconds(1);
    EXPECT_FALSE(WasLogged("EARLY"));
    EXPECT_TRUE(WasLogged("Achievement unlocked: LATE"));
}

}
}
