/*
 * Loads small scenes whose puzzles are set up wrongly and checks that each reports its fault by a
 * thrown ContentError, a logged error or both. Where both are checked, Check() is called before
 * the first step, so the throw is seen apart from what the running scene logs.
 */
#include "engine/data/ContentError.h"
#include "game/minigames/GridVask.h"
#include "game/minigames/SimonSaysGame.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BadPuzzles : public EngineTest {};

TEST_F(BadPuzzles, AMemoryGameThatCouldNeverFillARoundIsRefusedAndDoesNotStart)
{
    // One control, and it is the one that is never drawn: a round of it could never be filled.
    for (const char* round : {R"("numControls": 2, "ignoreRandomControl": 0)", R"("numControls": 0)",
                              R"("numControls": 1, "finalControlIndex": 3)"}) {
        // The second round asks for no controls at all, and the third ends on control 3 where 0 is
        // the only index there is.
        Load(std::string(
                 R"({ "name": "Lever", "components": { "DRELK_InteractableObject": {}, "PickUpInteraction": {} } },
                 { "name": "Game", "components": { "SimonSaysGame": {
                     "_controlSet": [{ "_control": [{ "_interaction": "Lever" }] }], "_gameToPlay": "Only",
                     "_game": [{ "name": "Only", "_round": [{ )") +
             round + "}] }] } } }");
        EXPECT_THROW(Find<SimonSaysGame>().Check(), ContentError) << round;
        Step(3);
        // A single matcher demands exactly one error from the three steps, so a game that
        // complained again each frame would fail here.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot start"))) << round;
        EXPECT_TRUE(Find<SimonSaysGame>().roundControl().empty());
        // The next pass loads objects of the same names, so this scene has to end first.
        Quit();
    }
}

TEST_F(BadPuzzles, AMemoryGameWithoutItsNamedGameSaysSo)
{
    Load(R"({ "name": "Lever", "components": { "DRELK_InteractableObject": {}, "PickUpInteraction": {} } },
            { "name": "Game", "components": { "SimonSaysGame": {
                "_controlSet": [{ "_control": [{ "_interaction": "Lever" }] }], "_gameToPlay": "Missing" } } })");
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cann't find game named Missing")));
}

TEST_F(BadPuzzles, AFloorGridWithoutAPathIsRefusedAndStandsIdle)
{
    Load(R"({ "name": "Tile", "components": { "BoxCollider": { "trigger": true } } },
            { "name": "Grid", "components": { "GridVask": { "_gridCollider": ["Tile"] } } })");
    EXPECT_THROW(Find<GridVask>().Check(), ContentError);
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no path")));
    EXPECT_FALSE(Find<GridVask>().isEnabled());
}

}
}
