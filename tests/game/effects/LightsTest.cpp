/*
 * Runs the components that drive a light, or are driven by one, and reads the result from the
 * light, its cookie, a material or the picture. Many checks hang on timing, so a component is set
 * up first, then enabled, then stepped for a known time. Settings that a content check refuses are
 * also run, to show that the component neither hangs nor does damage with them.
 */
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/LensFlare.h"
#include "engine/render/lighting/Light.h"
#include "game/effects/lights/AnimateCookieTexture.h"
#include "game/effects/lights/LightFlicker.h"
#include "game/effects/lights/TorchSphere.h"
#include "support/Screenshot.h"
#include "support/ToolkitTest.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

class Lights : public ToolkitTest {
protected:
    /// The mean change of the lamp's intensity from one frame to the next.
    float Restlessness(int frames)
    {
        const Light& light = Find<Light>("Lamp");
        // This first step makes the starting value come from the current settings, so a change
        // made just before the call is not counted as flicker.
        Step();
        float last = light.intensity, changes = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            changes += std::abs(light.intensity - last);
            last = light.intensity;
        }
        // The count of frames must be above zero, as it is the divisor.
        return changes / float(frames);
    }
};

TEST_F(Lights, AFlickerIsAMovingAverageOfDrawsThatMaySwitchOff)
{
    Start(R"({ "name": "Lamp", "components": { "Light": {}, "LensFlare": {},
               "LightFlicker": { "minIntensity": 1, "maxIntensity": 3, "minFlareIntensity": 0, "maxFlareIntensity": 1, "smoothing": 1 } } })");
    auto& flicker = Find<LightFlicker>("Lamp");
    const Light& light = Find<Light>("Lamp");
    const float sparks = Restlessness(300);
    // Independent, even draws between 1 and 3 differ by 2/3 on average, so 0.5 leaves some room.
    EXPECT_GT(sparks, 0.5f) << "a new draw each frame";
    // Maps the intensity range 1 to 3 onto the flare's range 0 to 1: an intensity of 2.5 goes with
    // a brightness of 0.75.
    EXPECT_NEAR(Find<LensFlare>("Lamp").brightness, (light.intensity - 1) / 2, 1e-5f) << "the same draws";

    flicker.smoothing = 5;
    flicker.Reset();
    const float lantern = Restlessness(300);
    // In an average over five draws one step swaps a single draw, so the change is about a fifth
    // of the raw one; 0.4 allows for chance.
    EXPECT_LT(lantern, sparks * 0.4f);
    EXPECT_GE(light.intensity, 1);
    EXPECT_LE(light.intensity, 3);

    // Switching the component off and on starts the countdown afresh with the new time. The light
    // is still lit at 0.45 s and out at 0.55 s.
    flicker.disableTime = 0.5f;
    flicker.setEnabled(false);
    flicker.setEnabled(true);
    StepSeconds(0.45f);
    EXPECT_GT(light.intensity, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(light.intensity, 0);
    EXPECT_EQ(Find<LensFlare>("Lamp").brightness, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(light.intensity, 0) << "it stays off";

    // A negative time also switches the light off, but only after one frame has run.
    flicker.disableTime = -1;
    flicker.setEnabled(false);
    flicker.setEnabled(true);
    Step();
    EXPECT_EQ(light.intensity, 0) << "off after its first frame";
}

TEST_F(Lights, AFlickerWithNoSmoothingIsRefusedAndDoesNotHang)
{
    Start(R"({ "name": "Lamp", "components": { "Light": {}, "LightFlicker": { "smoothing": 0 } } })");
    EXPECT_THROW(Find<LightFlicker>("Lamp").Check(), ContentError);
    const float before = Find<Light>("Lamp").intensity;
    // The intensity still changes with a smoothing of zero, so the component runs on although its
    // check throws.
    Step(3);
    EXPECT_NE(Find<Light>("Lamp").intensity, before);
}

TEST_F(Lights, ACookiePlaysItsFramesBackwardsWrappingToTheLast)
{
    Start(R"({ "name": "Lamp", "components": { "Light": { "kind": "Spot" },
               "AnimateCookieTexture": { "enabled": false, "textures": ["common/textures/Rust", "common/textures/Stone", "common/textures/Timber"],
                                         "fps": 10, "animMode": "backwards" } } })");
    const Light& light = Find<Light>("Lamp");
    // The component starts disabled, so the cookie's clock begins here, just ahead of the first
    // counted step.
    Find<AnimateCookieTexture>("Lamp").setEnabled(true);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 33; ++frame) {
        Step();
        // Keeps a name only when it differs from the last one, which turns 33 steps into the order
        // of the pictures. Each lasts a tenth of a second, and from Rust, the first, playing
        // backwards goes to Timber, the last.
        if (const std::string name = light.cookie->name(); shown.empty() || shown.back() != name)
            shown.push_back(name);
    }
    EXPECT_THAT(shown, ElementsAre("Rust", "Timber", "Stone", "Rust", "Timber"));
}

TEST_F(Lights, ACookieWithoutFramesRateOrLightIsRefusedAndDoesNoHarm)
{
    Start(R"({ "name": "Empty", "components": { "Light": {}, "AnimateCookieTexture": { "textures": [] } } },
             { "name": "Stopped", "components": { "Light": {}, "AnimateCookieTexture": { "textures": ["common/textures/Rust"], "fps": 0 } } },
             { "name": "Dark", "components": { "AnimateCookieTexture": { "textures": ["common/textures/Rust"] } } })");
    EXPECT_THROW(Find<AnimateCookieTexture>("Empty").Check(), ContentError);
    EXPECT_THROW(Find<AnimateCookieTexture>("Stopped").Check(), ContentError);
    // All three components run with their bad settings: no frames, a rate of zero, and no light on
    // the object. The last logs the problem and disables itself.
    StepSeconds(0.5f);
    EXPECT_EQ(Find<Light>("Empty").cookie, nullptr);
    EXPECT_TRUE(WasLogged("AnimateCookieTexture: No light found on this gameObject"));
    EXPECT_FALSE(Find<AnimateCookieTexture>("Dark").isEnabled());
}

TEST_F(Lights, AHologramGlowsWithItsLightAndIsPutBackWhenDestroyed)
{
    Write("test/Hologram", R"({ "type": "Material", "shader": "Qel/Hologram", "values": { "_Intensity": 0.2 } })");
    Start(R"({ "name": "Figure", "position": [0, 1.6, 1.5], "scale": 0.6,
               "components": { "MeshRenderer": { "mesh": "common/meshes/Sphere", "materials": ["test/Hologram"] } } },
             { "name": "Lamp", "position": [0, 3, 3], "components": { "Light": { "intensity": 0.25 }, "HologramLight": { "materials": ["test/Hologram"] } } })");
    Screenshot::UseEyesOf(96);
    player.LookAt({0, 1.6f, 1.5f});
    const auto glow = [] {
        const Colour c = Screenshot().centre();
        return c.r + c.g + c.b;
    };
    Step();
    // Loading by name gives the same shared material that the component writes to, so its values
    // can be read here directly.
    const auto material = Assets::Load<Material>("test/Hologram");
    EXPECT_EQ(material->GetFloat("_Intensity"), 0.25f);
    const float dim = glow();

    Find<Light>("Lamp").intensity = 1.5f;
    Step();
    EXPECT_EQ(material->GetFloat("_Intensity"), 1.5f);
    EXPECT_GT(glow(), dim + 0.2f);

    // The material is shared and outlives the lamp, so without this restoring it would keep the
    // 1.5 set above.
    Find("Lamp").Destroy();
    Step();
    EXPECT_EQ(material->GetFloat("_Intensity"), 0.2f);
}

TEST_F(Lights, ATorchSphereReachesToWhereTheBeamLandsAndPutsOutTheSun)
{
    // The torch shines along its negative right axis: turned by 90 degrees, that is forward.
    Start(R"({ "name": "Sky", "components": { "Light": { "kind": "Sun" }, "Sun": {} } },
             { "name": "Wall", "template": "test/Block", "position": [0, 1, 6], "scale": [10, 10, 1] },
             { "name": "Torch", "position": [0.3, 1.2, 0], "rotation": [0, 90, 0],
               "children": [{ "name": "Sphere", "components": { "TorchSphere": { "enabled": false } } }] })");
    const Light& sun = Find<Light>("Sky");
    auto& torch = Find<TorchSphere>("Sphere");
    EXPECT_TRUE(sun.isEnabled());
    torch.setEnabled(true);
    EXPECT_FALSE(sun.isEnabled());

    Step(2);
    const Transform& sphere = torch.transform();
    // The wall is centred at z = 6 and is 1 deep, so the beam lands on its face at 5.5. The
    // distance is taken from the head, not the torch: from (0, 1.6, 0) it would be the root of
    // 0.09 + 0.16 + 30.25, about 5.52.
    const float reach = Distance(PlayerRig::headset()->position(), {0.3f, 1.2f, 5.5f});
    EXPECT_NEAR(sphere.localScale().x, reach, 0.05f) << "it snaps at first";
    EXPECT_THAT(sphere.position(), Near(PlayerRig::headset()->position()));

    // Snapping gives way to easing only after a while, so the wall is taken away once that time
    // has passed.
    StepSeconds(1.1f);
    Find("Wall").SetActive(false);
    Step();
    const float eased = sphere.localScale().x;
    // One step after the wall is gone the sphere has grown by more than 1 but less than 10, which
    // shows a part of the way and not a jump.
    EXPECT_GT(eased, reach + 1);
    EXPECT_LT(eased, reach + 10) << "it eases once settled";

    // Disabling the torch gives the sun back, so the sphere must not leave the light off behind
    // it.
    torch.setEnabled(false);
    EXPECT_TRUE(sun.isEnabled());
}

}
}
