/*
 * Runs the memory game on a bench of three switches, with the rules of its rounds handed in by
 * each test as a piece of JSON. The game draws a sequence, shows it with lights and then waits for
 * the switches. Tests read the drawn sequence from the game itself and work the switches to match
 * or to break it. They then look at the state, the journal of completions and the failure counter.
 */
#include "engine/render/lighting/Light.h"
#include "engine/scene/Scenes.h"
#include "game/core/state/GameState.h"
#include "game/minigames/SimonSaysGame.h"
#include "support/ToolkitTest.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {
namespace {

class MemoryGame : public ToolkitTest {
protected:
    /// Three switches, and a game of one round of this.
    void StartWith(const std::string& round)
    {
        // The text in round lands inside an open round object. It may therefore close that object
        // and open another, which is how one test gets two rounds.
        Start(R"({ "components": { "GameState": {} } }, { "template": "common/audio/SoundEffects" },
                 { "name": "Switch 1", "template": "common/minigames/MemorySwitch", "position": [-0.3, 1.2, 0.8] },
                 { "name": "Switch 2", "template": "common/minigames/MemorySwitch", "position": [0, 1.2, 0.8] },
                 { "name": "Switch 3", "template": "common/minigames/MemorySwitch", "position": [0.3, 1.2, 0.8] },
                 { "name": "Game", "active": false, "components": { "SimonSaysGame": {
                     "_controlSet": [{ "_control": [{ "_interaction": "Switch 1/Lever" }, { "_interaction": "Switch 2/Lever" },
                                                    { "_interaction": "Switch 3/Lever" }] }],
                     "_gameToPlay": "Test", "_highlightTemplate": "common/minigames/MemoryHighlight",
                     "_failureCountStateName": "Fails",
                     "_game": [{ "name": "Test", "_round": [{ "highlightShowTime": 0.2, )" +
              round + "}] }] } } }");
        // The game is loaded inactive so that the watch is in place before it starts.
        Watch(game().onInteractionComplete, "complete");
        Find("Game").SetActive(true);
        Step();
    }

    SimonSaysGame& game() { return Find<SimonSaysGame>("Game"); }

    void Work(int control)
    {
        // Controls count from 0 but the switches are named from 1. The value 100 puts the lever at
        // its far end.
        Find<DRELK_BaseControllable>(fmt::format("Switch {}/Lever", control + 1)).SetValue(100);
        StepSeconds(0.2f);
    }

    /// The controls that are lit while the game shows its sequence, in order.
    std::vector<int> Shown()
    {
        std::vector<int> shown;
        // Gives up after 360 steps, so a game that never reaches Gameplay fails the caller's check
        // instead of hanging.
        for (int frame = 0; frame < 72 * 5 && game().state() != SimonSaysGame::State::Gameplay; ++frame, Step()) {
            for (Light* light : FindComponents<Light>())
                if (light->name() == "Glow") {
                    const float x = light->transform().position().x;
                    // The switches stand 0.3 apart about the middle, so x of -0.3, 0 and 0.3 gives
                    // control 0, 1 and 2.
                    const int control = int(std::lround(x / 0.3f)) + 1;
                    // A light stays on for many frames and counts once. The same control twice
                    // running would also count once, so the caller asks for unique controls.
                    if (shown.empty() || shown.back() != control)
                        shown.push_back(control);
                }
        }
        return shown;
    }

    // A counter that was never raised reads as 0.
    int fails() { return GameState::instance()->Get("Fails", 0).counter(); }
};

TEST_F(MemoryGame, OnlyTheLastControlIsShownButTheOthersMustBeWorkedFirst)
{
    StartWith(R"("numControls": 3, "uniqueControls": true, "ordered": true, "showOnlyFinalNControls": 1)");
    const std::vector<int> sequence = game().roundControl();
    ASSERT_EQ(sequence.size(), 3u);
    EXPECT_EQ(Shown(), std::vector<int>{sequence[2]});

    // Out of turn, and without wrongControlFailsRound: the round waits for the first.
    Work(sequence[1]);
    EXPECT_EQ(game().state(), SimonSaysGame::State::Gameplay);
    Work(sequence[0]);
    Work(sequence[2]);
    StepSeconds(0.3f);
    EXPECT_TRUE(game().isInteractionComplete());
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("complete"));
    EXPECT_EQ(fails(), 0);
}

TEST_F(MemoryGame, AFinalRoundThatFailsWithoutARepeatEndsTheGameUnwon)
{
    for (const char* round :
         {R"("numControls": 2, "timeLimit": 0.6)",
          R"("numControls": 2, "uniqueControls": true, "ordered": true, "wrongControlFailsRound": true)"}) {
        StartWith(round);
        // The first round is left alone until its 0.6 seconds run out. The second has no limit and
        // fails on its second control being worked first.
        ASSERT_TRUE(StepUntil([&] { return game().state() == SimonSaysGame::State::Gameplay; }, 3));
        if (std::string_view(round).find("ordered") != std::string_view::npos)
            Work(game().roundControl()[1]);
        ASSERT_TRUE(StepUntil([&] { return game().state() == SimonSaysGame::State::GameFinished; }, 3)) << round;
        EXPECT_FALSE(game().isInteractionComplete());
        EXPECT_TRUE(TakeJournal().empty());
        // One failure is expected in each pass, so the count must begin again after Quit().
        EXPECT_EQ(fails(), 1);
        Quit();
    }
}

TEST_F(MemoryGame, AKeptListStartsTheNextRoundAndTheFinalControlEndsItEvenAsARepeat)
{
    // Round 2 never draws control 1, so only the kept list can hold it. Four unique of three cannot be had: it draws
    // on to its limit and takes a repeat, and its last is control 0 all the same.
    StartWith(R"("numControls": 3, "uniqueControls": true }, { "highlightShowTime": 0.2, "numControls": 4,
                 "uniqueControls": true, "keepPreviousRoundList": true, "ignoreRandomControl": 1,
                 "finalControlIndex": 0)");
    // Three unique controls out of three make this some order of 0, 1 and 2, so it does hold
    // control 1.
    const std::vector<int> first = game().roundControl();
    ASSERT_TRUE(StepUntil([&] { return game().state() == SimonSaysGame::State::Gameplay; }, 3));
    for (const int control : first)
        Work(control);
    ASSERT_TRUE(StepUntil([&] { return game().state() == SimonSaysGame::State::Highlight; }, 3));

    const std::vector<int> second = game().roundControl();
    ASSERT_EQ(second.size(), 4u);
    // If the first round was 2, 0, 1, the second is 2, 0, 1, 0: the kept list and then the final
    // control.
    EXPECT_EQ(std::vector(second.begin(), second.begin() + 3), first);
    EXPECT_EQ(second.back(), 0);
}

TEST_F(MemoryGame, WithoutATimeLimitARoundWaitsForThePlayer)
{
    StartWith(R"("numControls": 1, "timeLimit": 0)");
    // Five seconds cover the showing of the one control and leave a long idle stretch in which a
    // limit of 0 taken as a real limit would fail the round.
    StepSeconds(5);
    EXPECT_EQ(game().state(), SimonSaysGame::State::Gameplay);
    Work(game().roundControl()[0]);
    StepSeconds(0.3f);
    EXPECT_TRUE(game().isInteractionComplete());
}

}
}
