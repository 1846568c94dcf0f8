/*
 * Checks what the player sees of their own hands and of the vignette, by driving simulated
 * controllers in a booted scene and reading back transforms, active flags and screenshots. Each
 * step builds on the state the previous one left, so the order within a test matters.
 */
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/player/hands/HandController.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

namespace qel {
namespace {

class Sight : public GameTest {
protected:
    Sight()
    {
        Boot("Harbour");
        Screenshot::UseEyesOf(96);
    }
};

TEST_F(Sight, AHandKeepsToItsControllerClosesWithTheGripAndHidesWhileItHolds)
{
    Load(
        R"({ "name": "Cup", "position": [0.3, 1.2, 0.6], "scale": 0.1, "components": { "BoxCollider": {}, "DRELK_InteractableObject": {} } })");
    const Object& model = Find("Right glove/Model");
    // Looks the fingertip up afresh and returns its z position, not a distance from the palm, so
    // the hand must stay still between readings.
    const auto span = [&] { return Find("Right glove/Model/Palm/Second/Middle/Tip").transform().position().z; };

    const float open = span();
    player.Press(ControllerButton::Grip);
    Step();
    EXPECT_LT(span(), open - 0.04f);
    player.Release(ControllerButton::Grip);

    player.Grab({0.3f, 1.2f, 0.6f});
    EXPECT_FALSE(model.isActiveSelf());
    // Must run before LetGo, to show that the pause flag overrides the hiding caused by holding.
    HandController::SetHandsVisiblePause(true);
    EXPECT_TRUE(model.isActiveSelf());
    HandController::SetHandsVisiblePause(false);
    player.LetGo();
    EXPECT_TRUE(model.isActiveSelf());

    player.driver().hands.left.stick = {0, 1};
    StepSeconds(0.3f);
    EXPECT_THAT(model.transform().position(), Near(player.handPose().position, 0.001f));
    player.PushStick({}, 0);

    HandController::SetHandsVisible(false);
    EXPECT_FALSE(model.isActiveSelf());
    // The same model reference is read after this, so the glove has to outlive the scene change.
    Travel("Harbour");
    EXPECT_TRUE(model.isActiveSelf());
}

TEST_F(Sight, TheVignetteClosesInWhileWalkingAsFarAsTheSettingSays)
{
    const auto darkness = [] {
        return Screenshot().Coverage([](Colour colour) { return colour.r + colour.g + colour.b < 0.02f; });
    };
    const auto whileWalking = [&](int setting) {
        GlobalsManager::FindSaveManager()->SetSettingsOption("BlinkersSetting", setting, true);
        player.driver().hands.left.stick = {0, 1};
        StepSeconds(0.7f);
        // Measured with the stick still pushed, because the view clears again once walking stops.
        const float share = darkness();
        player.PushStick({}, 0);
        return share;
    };
    EXPECT_LT(whileWalking(0), 0.02f);
    const float usual = whileWalking(2);
    EXPECT_GT(usual, 0.05f);
    EXPECT_GT(whileWalking(3), usual + 0.1f);
    // If setting 2 darkens 0.20 of the view, 3 must exceed 0.30 and 4 must land within 0.02 of
    // 0.20.
    EXPECT_NEAR(whileWalking(4), usual, 0.02f) << "beyond the table";
    StepSeconds(1.5f);
    EXPECT_LT(darkness(), 0.02f);
}

}
}
