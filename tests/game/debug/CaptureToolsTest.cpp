/*
 * Drives the capture and debugging components through the debug menu or the test's controller.
 * Start loads the scene, PressBothGrips opens the menu, and ClickRow finds a row by its title and
 * clicks it with the left hand. The results are then read from the row texts and from the cameras,
 * volumes or bodies that the rows or components changed. Rows can be read only where the scene
 * contains the DebugDisplay template.
 */
#include "DebugMenu.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/post/PostEffect.h"
#include "engine/render/post/PostVolume.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "toolkit/comfort/AdaptiveQuality.h"

namespace qel {
namespace {

using CaptureTools = DebugMenu;

TEST_F(CaptureTools, TheCaptureCameraStabilisesInStepsAndFollowsTheHeadWithALevelHorizon)
{
    Start(R"({ "template": "common/debug/DebugDisplay" },
             { "name": "Quality", "components": { "AdaptiveQuality": {} } },
             { "template": "common/resources/CaptureCamera" })");
    PressBothGrips();
    // Only the component is switched off; its object stays active. The render scale is then fixed
    // at half.
    EXPECT_FALSE(Find<AdaptiveQuality>("Quality").isEnabled());
    EXPECT_TRUE(Find("Quality").isActiveSelf());
    EXPECT_EQ(Graphics::Get().renderScale(), 0.5f);
    EXPECT_EQ(Find<Camera>("CaptureCamera/CaptureCamera").viewport, Vec4(0, 0, 1, 1));

    std::vector<std::string> steps;
    // Starts from 0.5. Eight clicks of 0.05 lead to 0.9, and the ninth goes round to 0.5 again.
    for (int click = 0; click < 9; ++click) {
        ClickRow("Motion Stabalise");
        steps.push_back(rows()[RowNamed("Motion Stabalise")]);
    }
    EXPECT_THAT(steps, ElementsAre("Motion Stabalise=0.55", "Motion Stabalise=0.6", "Motion Stabalise=0.65",
                                   "Motion Stabalise=0.7", "Motion Stabalise=0.75", "Motion Stabalise=0.8",
                                   "Motion Stabalise=0.85", "Motion Stabalise=0.9", "Motion Stabalise=0.5"));

    // Tilted and turned: the camera keeps the turn and the pitch, and levels the roll over a few frames.
    player.driver().head.pose = {{0.5f, 1.6f, 0.2f}, Euler(10, 40, 30)};
    StepSeconds(0.5f);
    const Transform& camera = Find("CaptureCamera/CaptureCamera").transform();
    // The position is the headset's own, without an offset. Of the rotation only x and y are kept
    // and the roll of 30 degrees is brought to 0, with a wider tolerance because the camera is
    // still easing towards it.
    EXPECT_THAT(camera.position(), Near(PlayerRig::headset()->position()));
    EXPECT_THAT(camera.rotation(),
                Near(Euler(PlayerRig::headset()->eulerAngles().x, PlayerRig::headset()->eulerAngles().y, 0), 0.1f));

    ClickRow("Horizon Leveling");
    EXPECT_EQ(rows()[RowNamed("Horizon Leveling")], "Horizon Leveling=Off");
    // One frame is enough: without levelling the camera takes over the whole rotation of the head,
    // roll included.
    Step();
    EXPECT_THAT(camera.rotation(), Near(PlayerRig::headset()->rotation()));
}

TEST_F(CaptureTools, APictureInPictureTakesTheLowerLeftQuarter)
{
    Start(R"({ "template": "common/debug/DebugDisplay" },
             { "name": "Spectator", "components": { "Camera": { "target": "Screen" },
                                                    "VideoCaptureControl": { "_pictureInPicture": true } } })");
    // Half the width times half the height, from the corner at 0, 0, makes a quarter of the
    // picture. The camera stands elsewhere, but the volumes are judged from the headset.
    EXPECT_EQ(Find<Camera>("Spectator").viewport, Vec4(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(Find<Camera>("Spectator").volumeTrigger.get(), PlayerRig::headset());
}

TEST_F(CaptureTools, ThePostEffectRowsEditTheVolumeAndTheMenuBackground)
{
    Start(R"({ "template": "common/debug/DebugDisplay" },
             { "name": "Look", "components": { "PostVolume": { "weight": 0.4, "profile": { "effects": [
                 { "type": "Grading", "contrast": 20, "postExposure": 1 }] } }, "DebugPostFxEditor": {} } })");
    PressBothGrips();
    EXPECT_THAT(rows(), ElementsAre("PostFX dbg weight=0.40", "PostFX: Contrast=20.00", "PostFX: Exposure=1.00",
                                    "PostFX menu bg=on"));

    // Looks among inactive children too, so a hidden slider is found. The result is dereferenced
    // unchecked, so the row asked for must have one.
    const auto slider = [this](int row) -> Slider& {
        return *Find("Rows").child(row).GetComponentInChildren<Slider>(Inactive::Include);
    };
    // The slider starts at the value in the profile, so opening the menu by itself changes nothing
    // in the look.
    EXPECT_EQ(slider(1).value(), 20);
    slider(0).setValue(0.75f);
    slider(1).setValue(-90);
    slider(2).setValue(-2.5f);
    const PostVolume& volume = Find<PostVolume>("Look");
    EXPECT_EQ(volume.weight, 0.75f);
    EXPECT_EQ(volume.profile->Find<Grading>()->contrast, -90);
    EXPECT_EQ(volume.profile->Find<Grading>()->postExposure, -2.5f);

    const Image& background = Find<Image>("Parameters");
    // Kept for comparison: switching the background off sets its alpha to 0, and switching it on
    // must bring back the former alpha and not simply 1.
    const float shown = background.colour.a;
    ClickRow("PostFX menu bg");
    EXPECT_EQ(background.colour.a, 0);
    ClickRow("PostFX menu bg");
    EXPECT_EQ(background.colour.a, shown);
    EXPECT_THAT(rows(), ElementsAre("PostFX dbg weight=0.75", "PostFX: Contrast=-90.00", "PostFX: Exposure=-2.50",
                                    "PostFX menu bg=on"));
}

TEST_F(CaptureTools, AnEditorWithoutAVolumeStillSwitchesTheMenuBackground)
{
    Start(
        R"({ "template": "common/debug/DebugDisplay" }, { "name": "Bare", "components": { "DebugPostFxEditor": {} } })");
    // The missing volume is reported once. The three rows that would edit it are left out, and the
    // background's row stays.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PostVolume")));
    PressBothGrips();
    EXPECT_THAT(rows(), ElementsAre("PostFX menu bg=on"));
    ClickRow("PostFX menu bg");
    EXPECT_EQ(Find<Image>("Parameters").colour.a, 0);
}

TEST_F(CaptureTools, AStartMarkerPutsThePlayerThere)
{
    // The second marker lacks _teleportOnStart and must leave the player alone; if it acted, the
    // play area could end up at x = -3.
    Start(R"({ "name": "Marker", "position": [3, 0, 4], "rotation": [0, 90, 0],
               "components": { "DebugPlayerPosition": { "_teleportOnStart": true } } },
             { "name": "Idle marker", "position": [-3, 0, 0], "components": { "DebugPlayerPosition": {} } })");
    EXPECT_THAT(PlayerRig::playArea()->position(), Near(Vec3(3, 0, 4), 0.01f));
    EXPECT_THAT(PlayerRig::playArea()->rotation(), Near(Euler(0, 90, 0)));
}

TEST_F(CaptureTools, TheShooterFiresOncePerPressAtMostTenTimesASecond)
{
    Start(R"({ "name": "Gun", "position": [0, 1.5, 0], "components": { "Shoot": { "projectails": ["test/Prop"] },
               "BoxCollider": {} },
               "children": [{ "name": "Lens", "components": { "Camera": {} } }] })");
    // The scene may hold bodies before the first shot, so shots are counted as the growth over
    // this number.
    const size_t bodies = FindComponents<RigidBody>().size();
    const auto shots = [bodies] { return FindComponents<RigidBody>().size() - bodies; };
    bool& fire = player.driver().fire;
    // Lets go for a frame first, so that the shooter sees a new press even if the trigger was held
    // before. A press thus takes two frames.
    const auto press = [&] {
        fire = false;
        Step();
        fire = true;
        Step();
    };

    // Held for half a second, long enough for several shots at ten a second, yet only the press
    // itself counts.
    fire = true;
    StepSeconds(0.5f);
    EXPECT_EQ(shots(), 1u);
    press();
    EXPECT_EQ(shots(), 2u);
    // Takes the newest body to be the last in the list. It is seen one frame after the press, two
    // metres in front of the gun and already moving forwards.
    const RigidBody& shot = *FindComponents<RigidBody>().back();
    EXPECT_GT(shot.velocity().z, 14);
    EXPECT_THAT(shot.transform().position(), Near(Vec3(0, 1.5f, 2), 0.05f));

    press();
    EXPECT_EQ(shots(), 2u);  // Too soon after the last.
    // The wait lets the tenth of a second since the last shot run out. The press that came too
    // soon is not made up for, so the count goes to 3 and not 4.
    StepSeconds(0.1f);
    press();
    EXPECT_EQ(shots(), 3u);
}

}
}
