/*
 * Checks the rendering helpers for the headset by the state they leave on cameras, rig and
 * materials, and for the sky also by the colour at the centre of a screenshot. Most of these
 * helpers act on something shared, such as the main camera or the resolution floor, so the tests
 * change or destroy the component, step, and then read the shared value. Files and options are set
 * before Start, because the scene is built from them.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/xr/Rig.h"
#include "game/debug/DebugDisplay.h"
#include "game/effects/headset/QuestSkybox.h"
#include "game/effects/headset/RenderingAids.h"
#include "support/Screenshot.h"
#include "support/ToolkitTest.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

class HeadsetAids : public ToolkitTest {
protected:
    HeadsetAids()
    {
        // Zenith and horizon have the same colour and there are no clouds, so the centre of the
        // view has one expected colour wherever on the sky the player looks.
        Write("common/resources/RedSky", R"({ "type": "Material", "shader": "Qel/Sky",
            "values": { "_ZenithColor": "#ff0000", "_HorizonColor": "#ff0000", "_CloudCover": 0 } })");
        Write("common/resources/GreenSky", R"({ "type": "Material", "shader": "Qel/Sky",
            "values": { "_ZenithColor": "#00ff00", "_HorizonColor": "#00ff00", "_CloudCover": 0 } })");
    }

    void StartSky()
    {
        Start(
            R"({ "name": "Sky", "components": { "MeshRenderer": { "mesh": "common/meshes/Sphere", "enabled": false, "castsShadows": false },
                                                  "QuestSkybox": {} } })");
        Screenshot::UseEyesOf(64);
        // Looks steeply up, so the sky fills the centre of the view.
        player.LookAt(PlayerRig::headset()->position() + Vec3(0, 1, 0.3f));
    }

    static Colour skyColour() { return Screenshot().centre(); }
};

TEST_F(HeadsetAids, TheSkyShowsTheMaterialOfItsNameAtItsFarPlaneScaleAndFollowsTheHead)
{
    StartSky();
    QuestSkybox& sky = *QuestSkybox::Instance();
    const Renderer& renderer = Find<Renderer>("Sky");
    // Taken while the sky's renderer is still disabled, to compare with the view once the sky is
    // hidden again.
    const Colour bare = skyColour();

    sky.SetSkybox("RedSky", 1000);
    EXPECT_NEAR(sky.transform().localScale().x, 476.3012f, 1e-3f);
    Step();
    EXPECT_GT(skyColour().r, 0.8f);
    EXPECT_LT(skyColour().g, 0.3f);
    EXPECT_THAT(sky.transform().position(), Near(PlayerRig::headset()->position()));
    player.MoveHeadTo({1, 1.4f, 2}, 0.2f);
    Step();
    EXPECT_THAT(sky.transform().position(), Near(PlayerRig::headset()->position()));

    // Kept to prove that a later return to RedSky brings back the very same material object, not
    // an equal copy.
    const MaterialPtr red = renderer.sharedMaterial();
    sky.SetSkybox("GreenSky", 300);
    Step();
    EXPECT_GT(skyColour().g, 0.8f);
    // An unknown name and an empty one differ: this one leaves GreenSky showing, while the empty
    // name further down switches the renderer off.
    sky.SetSkybox("Nothing such", 300);
    EXPECT_EQ(renderer.sharedMaterial()->name(), "GreenSky") << "a name that gives nothing keeps the last";
    sky.SetSkybox("RedSky", 300);
    EXPECT_EQ(renderer.sharedMaterial(), red) << "loaded once";

    sky.SetSkybox("", 300);
    EXPECT_FALSE(renderer.isEnabled());
    Step();
    EXPECT_EQ(skyColour(), bare);

    // Both materials are named in the log, so switching between skies and hiding them had kept
    // both loaded.
    sky.UnloadSkyboxes();
    EXPECT_TRUE(WasLogged("Unloading skybox material RedSky"));
    EXPECT_TRUE(WasLogged("Unloading skybox material GreenSky"));
    EXPECT_EQ(renderer.sharedMaterial(), nullptr);
}

TEST_F(HeadsetAids, ALevelsResolutionLimitHoldsWhileItExists)
{
    Start(R"({ "name": "Limit", "components": { "DynamicResolutionLimit": { "_minimumResolutionScale": 0.7 } } })");
    EXPECT_EQ(DynamicResolution::overrideMinimumScale(), 0.7f);
    Find("Limit").Destroy();
    Step();
    // Zero is the value with no limit in force; the step before lets the destruction take effect.
    EXPECT_EQ(DynamicResolution::overrideMinimumScale(), 0);
}

TEST_F(HeadsetAids, TheResolutionThresholdIsTunedFromTheDebugMenu)
{
    // Must come before Start, as the menu is built with the scene.
    options.debug = true;
    Start(
        R"({ "template": "common/debug/DebugDisplay" }, { "name": "Scaler", "components": { "DynamicResolution": {} } })");
    // Reads the first row as name=value, afresh on each call, so the same lambda serves before and
    // after the change.
    const auto row = [&] {
        const Object& first = Find("Rows").child(0);
        return first.FindChild("Name")->GetComponent<Label>()->text() + '=' +
               first.FindChild("Value")->GetComponent<Label>()->text();
    };
    player.Press(ControllerButton::Grip, Hand::Left);
    player.Wait(0.1f);
    player.Click(ControllerButton::Grip, Hand::Right);
    player.Release(ControllerButton::Grip, Hand::Left);
    player.Wait(0.5f);
    ASSERT_TRUE(DebugDisplay::instance()->isShowing());
    EXPECT_EQ(row(), "DynRes GPU threshold=16.50");
    EXPECT_EQ(Find<Slider>().value(), 16.5f);

    // The click lands at the slider's own position and sets the threshold to about 13.25. The
    // tolerance of 0.1 keeps it between 13.15 and 13.35, so the row's text must begin with 13 as
    // well.
    player.Aim(Find<Slider>().transform().position(), Hand::Left);
    player.Click(ControllerButton::Trigger, Hand::Left);
    EXPECT_NEAR(Find<DynamicResolution>("Scaler").gpuTimeThreshold, 13.25f, 0.1f);
    EXPECT_THAT(row(), HasSubstr("=13."));
}

TEST_F(HeadsetAids, CameraSwitchesAndFoveationTakeHold)
{
    Start(R"({ "name": "Spectator", "components": { "Camera": { "target": "Screen" },
                                                    "SetCameraOpaqueSortMode": { "opaqueSortMode": "FrontToBack" } } },
             { "name": "Depth", "components": { "CameraDepthBufferEnable": {}, "FoveatedRendering": { "level": "High" } } })");
    EXPECT_EQ(Find<Camera>("Spectator").opaqueSortMode, OpaqueSortMode::FrontToBack);
    EXPECT_EQ(Rig::Get().foveation(), FoveationLevel::High);
    // The component sits on Depth, an object without a camera, and acts on the main camera.
    EXPECT_TRUE(Camera::Main()->depthTexture);

    Find<CameraDepthBufferEnable>("Depth")._enableDepthTexture = false;
    Step();
    EXPECT_FALSE(Camera::Main()->depthTexture);
    // Sets the flag behind the component's back; one step later it is off again, so the component
    // writes its choice repeatedly and not just when it changes.
    Camera::Main()->depthTexture = true;
    Step();
    EXPECT_FALSE(Camera::Main()->depthTexture) << "kept so";
}

}
}
