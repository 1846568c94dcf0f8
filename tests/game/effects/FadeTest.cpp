/*
 * Runs the whole-view fade, the quad fade and the two object fades for set times, and compares
 * colours with the share of the fade that should have passed. FadeSystem writes the main camera's
 * tint, while the others change the material of a renderer.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/effects/FadeSystem.h"
#include "game/effects/GroupFade.h"
#include "game/effects/WAVE_ScreenFade.h"
#include "support/ToolkitTest.h"

namespace qel {
namespace {

class Fades : public ToolkitTest {
protected:
    FadeSystem& StartFades()
    {
        Start(R"({ "components": { "FadeSystem": {} } })");
        return *FadeSystem::instance();
    }

    static Colour tint() { return Camera::Main()->tint; }
    Material& MaterialOf(std::string_view path) { return *Find<Renderer>(path).material(); }
};

TEST_F(Fades, TheViewStartsBlackAndFadesInRealTime)
{
    FadeSystem& fades = StartFades();
    EXPECT_EQ(tint(), kBlack);
    EXPECT_EQ(fades.GetCurrentTargetColour(), kClear);

    // With the time scale at zero, only a fade that counts real time can move.
    Time::setScale(0);
    fades.StartFadeIn(2, 0);
    StepSeconds(0.5f);
    // Half a second of a two second fade clears a quarter of the black, which leaves an alpha of
    // 0.75.
    EXPECT_THAT(tint(), Near(kBlack.WithAlpha(0.75f)));
    // Cancelling clears the view at once but does not end the busy time: it still holds 2.15 s
    // after the start and is over at 2.25 s.
    fades.CancelFade();
    EXPECT_EQ(tint().a, 0);
    StepSeconds(1.65f);
    EXPECT_TRUE(fades.isFading());
    StepSeconds(0.1f);
    EXPECT_FALSE(fades.isFading());
}

TEST_F(Fades, ALowerPriorityIsRefusedUntilJustAfterTheFade)
{
    FadeSystem& fades = StartFades();
    ASSERT_TRUE(fades.StartFadeOut(kRed, 1, 1));
    StepSeconds(1.1f);
    EXPECT_FALSE(fades.StartFadeIn(0, 0));
    EXPECT_FALSE(fades.FadeOutInstant(kBlue, 0));
    EXPECT_EQ(tint(), kRed);

    // An equal priority is accepted 1.1 s in, while the system is still busy. By 1.25 s even
    // priority -2 gets through, so the instant colour has not restarted the wait.
    EXPECT_TRUE(fades.FadeOutInstant(kBlue, 1));
    EXPECT_EQ(tint(), kBlue);
    StepSeconds(0.15f);
    EXPECT_TRUE(fades.StartFadeIn(0, -2)) << "an instant colour does not make it busy for longer";
}

TEST_F(Fades, AScreenFadeDrivesItsQuad)
{
    Start(
        R"({ "name": "Quad", "template": "test/Block", "position": [0, 5, 0], "components": { "FadeController": {}, "WAVE_ScreenFade": {} } })");
    EXPECT_FALSE(Find<Renderer>("Quad").isEnabled());
    WAVE_ScreenFade::Start(kWhite, 1);
    // A quarter of the one second fade gives a quarter of the target colour.
    StepSeconds(0.25f);
    EXPECT_THAT(MaterialOf("Quad").GetColour("fadeColor"), Near(kWhite * 0.25f));
    EXPECT_TRUE(Find<Renderer>("Quad").isEnabled());
    StepSeconds(2);
    EXPECT_EQ(MaterialOf("Quad").GetColour("fadeColor"), kWhite);
}

TEST_F(Fades, ObjectsFadeAsAGroupOrAsTheHeadComesNear)
{
    Start(
        R"({ "name": "Veil", "template": "test/Block", "position": [0, 1.6, 2], "components": { "BoxCollider": null, "FadeToInvisibleWhenNear": {} } },
             { "name": "Sign", "template": "test/Block", "position": [5, 0, 0], "components": {
                 "GroupFade": { "_fadeTargets": [{ "_renderer": ".", "_materialColourTarget": "_Color" }] } } })");
    // The second call sets the alpha to 0.25 outright; multiplied with the first it would be
    // 0.125.
    Find<GroupFade>().Fade(0.5f);
    Find<GroupFade>().Fade(0.25f);
    EXPECT_EQ(MaterialOf("Sign").colour().a, 0.25f);
    EXPECT_EQ(MaterialOf("Floor").colour().a, 1);

    // The expected values lie on a line from 0 at 0.4 m to 1 at 1 m: (0.7 - 0.4) / 0.6 = 0.5. The
    // last step moves back out from 0.3 m, so it also shows that the renderer is switched on
    // again.
    for (const auto& [distance, alpha] : {std::pair(0.7f, 0.5f), {0.3f, 0.f}, {0.55f, 0.25f}}) {
        player.MoveHeadTo({0, 1.6f, 2 - distance});
        EXPECT_NEAR(MaterialOf("Veil").colour().a, alpha, 0.02f);
        EXPECT_EQ(Find<Renderer>("Veil").isEnabled(), alpha > 0);
    }
}

}
}
