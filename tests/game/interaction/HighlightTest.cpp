/*
 * Checks when objects light up, how the light behaves over time and when it goes out. The fixture
 * adds a glowing floater to the handling templates, and tests read the highlight from the alpha of
 * its material, from the brightness of a rendered picture, or from particles that play in its
 * place. The last test covers settings that must be refused.
 */
#include "HandlingTest.h"
#include "engine/data/Assets.h"
#include "engine/data/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/interaction/highlight/VRInteractionSettings.h"
#include "game/player/pointers/PointerAimHighlight.h"
#include "support/Screenshot.h"

namespace qel {
namespace {

// Joins the two bases and adds nothing, so that a scene can name a component that the pointer may
// highlight. It has to be registered before a scene uses it.
class AimTarget : public Component, public PointerAimHighlight {};

class Highlights : public HandlingTest {
protected:
    static constexpr Vec3 kAway{0.5f, 0.8f, 0};

    Highlights()
    {
        Register<AimTarget>();
        Write("test/Glowing", R"({ "type": "Template", "template": "test/Floater",
            "components": { "Vask_InteractObjectHighlighter": {}, "CustomHighlight": {} } })");
    }

    // The name is fixed, so this works only in a scene whose glowing object is called Stone.
    float Glow() { return Find<Renderer>("Stone_HighlightModel").sharedMaterial()->GetColour("_HighlightColor").a; }
};

TEST_F(Highlights, ATouchedObjectGlowsPulsesAndFades)
{
    Start(R"({ "name": "Stone", "template": "test/Glowing" })");
    Screenshot::UseEyesOf(96);
    player.LookAt(kAhead);
    const auto brightness = [] { return Screenshot().AtPoint(kAhead).r; };
    const float plain = brightness();

    player.Reach(kAhead);
    float least = 1, most = 0;
    // Ten samples 0.15 s apart cover 1.5 s of the pulse. The lowest must still be brighter than
    // the plain object, so the glow never goes out between beats, and the highest must stand clear
    // of the lowest, so it does pulse.
    for (int sample = 0; sample < 10; ++sample) {
        player.Wait(0.15f);
        least = std::min(least, brightness());
        most = std::max(most, brightness());
    }
    EXPECT_GT(least, plain + 0.03f);
    EXPECT_GT(most, least + 0.03f);

    player.Reach(kAway);
    player.Wait(0.5f);
    EXPECT_NEAR(brightness(), plain, 0.01f);
}

TEST_F(Highlights, ALeverKeepsItsHighlightWhenHeldAndAPropDoesNot)
{
    Start(R"({ "name": "Stone", "template": "test/Glowing", "position": [0.6, 1.2, 0.6] },
        { "name": "Lever", "template": "test/Lever", "components": { "Vask_InteractObjectHighlighter": { "_allowClearColours": true },
          "ParticleSystem": {}, "ParticleHighlight": { "m_particleSystems": ["."], "m_highlightMode": "Particles_OnOff" } } })");
    const auto& sparks = Find<ParticleSystem>();
    EXPECT_FALSE(sparks.isPlaying());
    player.Grab(kKnob);
    player.Wait(1);
    // After a full second in the hand the lever's particles still play, while the stone below has
    // lost its glow after the same time.
    EXPECT_TRUE(sparks.isPlaying());
    player.LetGo();

    player.Grab(PositionOf("Stone"));
    player.Wait(1);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_LT(Glow(), 0.05f);
}

TEST_F(Highlights, ThePointerHighlightsWhatItIsAimedAt)
{
    // The stone stands over 3 m away, out of touch, so the glow can come only from the pointer.
    Start(
        R"({ "name": "Stone", "template": "test/Glowing", "position": [2, 1.2, 3], "scale": 0.4, "components": { "AimTarget": {} } })");
    Write("test/Pointer",
          R"({ "type": "Template", "components": { "VaskStraightPointerRenderer": {}, "FlexiblePointer": {} } })");
    Instantiate(Assets::Load<Template>("test/Pointer"), {.parent = &InteractGrab::Of(Hand::Right)->transform()});
    player.Aim(PositionOf("Stone"));
    player.Wait(0.3f);
    EXPECT_GT(Glow(), 0.4f);
    player.Aim({-2, 1, 3});
    player.Wait(0.5f);
    EXPECT_LT(Glow(), 0.05f);
}

TEST_F(Highlights, APeriodOfZeroIsBadContentAndNoNonNumber)
{
    // A custom curve is asked for but none is given, so the curve has no length to repeat over.
    const VRInteractionSettings::InteractionTypeDef endless{._customCurve = true};
    EXPECT_THROW(endless.Check(), ContentError);
    // The fade-in is as long as the curve itself, 1 against 1, and this must be refused too.
    const VRInteractionSettings instant{._fadeInTime = 1, ._pulseAnimationCurveLength = 1};
    EXPECT_THROW(instant.Check(), ContentError);

    Start(R"({ "name": "Stone", "template": "test/Glowing", "components": { "Vask_InteractObjectHighlighter": {
        "_overrideInteractionParameters": true,
        "_touch": { "_enable": true, "_max": "#ffffff", "_customCurve": true, "_pulseAnimationCurve": [[0, 1], [1, 0]] } } } })");
    player.Reach(kAhead);
    player.Wait(0.5f);
    // The comparison is exact, and since NaN equals nothing, a NaN alpha would fail here as well.
    EXPECT_EQ(Glow(), 1);
}

}
}
