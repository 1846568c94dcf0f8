/*
 * Grades a picture of known colour through small lookup tables and compares what reaches the
 * screen with the same sum done here. ColourGrading blends between two table slots held in the
 * global shader properties, either over time or by a factor the caller sets, and the tests watch
 * both the slots and the picture. The later tests cover the greyscale effect, the choice of
 * reflection probe, and volumes that hand their table to the cameras when the player walks in.
 */
#include "engine/data/ContentError.h"
#include "engine/render/RenderTest.h"
#include "engine/render/lighting/ReflectionProbe.h"
#include "engine/render/post/PostVolume.h"
#include "game/effects/grading/ColourGrading.h"
#include "game/effects/grading/Greyscale.h"
#include "game/effects/grading/LUTPostProcessingCamera.h"
#include "game/effects/grading/LUTPostProcessingVolume.h"
#include "support/ToolkitTest.h"

namespace qel {
namespace {

/// A flat table that turns each colour into grade(colour).
TexturePtr Table(const std::string& name, Colour (*grade)(Colour))
{
    std::vector<uint8_t> pixels;
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 256; ++column) {
            // The table is 16 tiles side by side, each 16 by 16: red runs across a tile, green
            // down the rows and blue from tile to tile. Column 35 of row 7 has red 35 % 16 = 3 and
            // blue 35 / 16 = 2, so it holds grade(3/15, 7/15, 2/15).
            const int red = column % 16, blue = column / 16;
            // Solid turns the colour into the bytes a texture stores, and the cells are appended
            // row by row to match the layout below.
            std::ranges::copy(
                Texture::Solid(grade(Colour::Rgb(float(red) / 15, float(row) / 15, float(blue) / 15)))->pixels(),
                std::back_inserter(pixels));
        }
    auto table = std::make_shared<Texture>(Texture::Layout{.width = 256, .height = 16}, pixels);
    table->setName(name);
    return table;
}

Colour Identity(Colour c)
{
    return c;
}
// Mixes the channels, so a swapped axis in the table would show: (0.8, 0.4, 0.2) becomes (1 - 0.8,
// 0.2, 0).
Colour Cold(Colour c)
{
    return Colour::Rgb(1 - c.r, c.b, 0);
}
Colour Dark(Colour)
{
    return kBlack;
}

PropertyBlock& globals()
{
    return Graphics::Get().globals;
}

/// A picture of one flat colour that lies on the tables' grid, so that every table maps it exactly.
class Grading : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        camera().postProcessing = true;
        camera().background = kPainted;
        grading = Find("Eyes").AddComponent<ColourGrading>();
        Step();
    }

    static Colour Seen() { return Screenshot().centre(); }

    // In fifteenths this is 12, 6 and 3, so it falls on table entries and needs no interpolation
    // between them.
    static constexpr Colour kPainted = Colour::Rgb(0.8f, 0.4f, 0.2f);
    // Must stay equal to Cold(kPainted), since the tests take it as the fully graded picture.
    static constexpr Colour kCold = Colour::Rgb(0.2f, 0.2f, 0);
    const TexturePtr cold = Table("Cold", Cold);
    const TexturePtr dark = Table("Dark", Dark);
    Ref<ColourGrading> grading;
};

TEST_F(Grading, ACrossFadeMovesThePictureFromOneTableToTheNextOverTheFadeTime)
{
    EXPECT_THAT(Seen(), Near(kPainted)) << "it starts with the identity";
    StepSeconds(1);

    grading->SetColourGrading(cold);
    Step();
    // Each pass adds a quarter second to a fade of one second, so the loop index is also the
    // expected share of the new table.
    for (const float fade : {0.25f, 0.5f, 0.75f}) {
        StepSeconds(0.25f);
        EXPECT_THAT(Seen(), Near(Lerp(kPainted, kCold, fade), 0.03f)) << fade;
    }
    StepSeconds(0.3f);
    EXPECT_THAT(Seen(), Near(kCold));
    EXPECT_TRUE(WasLogged("Fading from colour grade NullGrading to Cold"));

    grading->SetColourGrading(nullptr);
    StepSeconds(0.5f);
    EXPECT_THAT(Seen(), Near(Lerp(kCold, kPainted, 0.5f), 0.03f)) << "no table fades back to the identity";
    StepSeconds(0.6f);
    EXPECT_THAT(Seen(), Near(kPainted));
}

TEST_F(Grading, ATableQueuedDuringAFadeWaitsForItAndOnlyTheLastIsShown)
{
    StepSeconds(1);
    grading->SetColourGrading(cold);
    StepSeconds(0.5f);
    // Both calls come half way through the fade to Cold. The second replaces the first in the
    // queue, so Dark is never faded to.
    grading->SetColourGrading(dark);
    grading->SetColourGrading(Table("Plain", Identity));
    // This makes 1.05 s since Cold was set, just past the end of its fade; half a second later the
    // fade to Plain is about half done.
    StepSeconds(0.55f);
    EXPECT_THAT(Seen(), Near(kCold, 0.03f)) << "the running fade ended where it was going";
    StepSeconds(0.5f);
    EXPECT_THAT(Seen(), Near(Lerp(kCold, kPainted, 0.5f), 0.03f));
    EXPECT_FALSE(WasLogged("to Dark"));
    // Asking twice for the same table gives the same 3D texture, so it is not built anew for each
    // call.
    EXPECT_EQ(grading->GetGrading3D(cold), grading->GetGrading3D(cold));
}

TEST_F(Grading, InManualModeTheCallerSetsTablesAndAClampedFactor)
{
    grading->setMode(ColourGrading::Mode::Manual);
    grading->SetManualGradingTextures(nullptr, cold);
    // The pairs are the factor passed in and the one expected: 1.7 is cut to 1 and -0.2 is raised
    // to 0.
    for (const auto& [blend, expected] : {std::pair(0.5f, 0.5f), {1.7f, 1.f}, {-0.2f, 0.f}}) {
        grading->SetManualGradingBlendFactor(blend);
        EXPECT_EQ(globals().GetFloat("_ColourGradingFade"), expected);
        // Half a second would move a timed fade by half; here the picture must stay at the factor
        // given.
        StepSeconds(0.5f);
        EXPECT_THAT(Seen(), Near(Lerp(kPainted, kCold, expected), 0.03f)) << "an unset table is the identity";
    }

    // A table set in manual mode is only queued, and takes effect when the mode goes back to
    // Blend.
    grading->SetColourGrading(dark);
    grading->setMode(ColourGrading::Mode::Blend);
    // With the same table in both slots the picture is the same at any fade factor, so there is no
    // fade to wait for.
    EXPECT_EQ(globals().GetTexture("_ColourGradingLUT0"), globals().GetTexture("_ColourGradingLUT1"));
    EXPECT_THAT(Seen(), Near(kBlack, 0.03f)) << "the queued table is shown at once";

    // The same round trip with an empty queue clears the slot instead of keeping the dark table.
    grading->setMode(ColourGrading::Mode::Manual);
    grading->setMode(ColourGrading::Mode::Blend);
    EXPECT_EQ(globals().GetTexture("_ColourGradingLUT1"), nullptr);
    StepSeconds(2);
    EXPECT_THAT(Seen(), Near(kPainted)) << "with nothing queued the picture is left ungraded";
}

TEST_F(Grading, ATableOfTheWrongSizeIsLoggedAndCountsAsTheIdentity)
{
    // Tables are 256 by 16, so a 16 by 16 texture cannot serve as one.
    const auto wrong = std::make_shared<Texture>(Texture::Layout{.width = 16, .height = 16});
    wrong->setName("Small");
    StepSeconds(1);
    grading->SetColourGrading(wrong);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Small")));
    StepSeconds(1.1f);
    EXPECT_THAT(Seen(), Near(kPainted));

    Load(R"({ "components": { "LUTPostProcessingVolume": {} } })");
    auto& volume = Find<LUTPostProcessingVolume>();
    // A volume with no table passes the check, one with a table of the wrong size throws, and one
    // with a good table passes again.
    EXPECT_NO_THROW(volume.Check());
    volume.lut = wrong;
    EXPECT_THROW(volume.Check(), ContentError);
    volume.lut = cold;
    EXPECT_NO_THROW(volume.Check());
}

TEST_F(Grading, GreyscaleTakesOutTheColourAsFarAsItsBlendSays)
{
    Load(R"({ "components": { "PostVolume": { "profile": { "effects": [{ "type": "Greyscale", "blend": 1 }] } } } })");
    const Vec3 place(0, 0, 2);
    AddSquare(place, 1, Flat(Colour::FromLinear({0.6f, 0.1f, 0.1f, 1})));
    // The weights apply to linear values: 0.1276 + 0.0715 + 0.0072 gives a grey of about 0.206.
    const float grey = 0.2126f * 0.6f + 0.7152f * 0.1f + 0.0722f * 0.1f;
    EXPECT_THAT(Screenshot().AtPoint(place), Near(Colour::FromLinear({grey, grey, grey, 1})));

    // The cast is to a reference, so an effect of another type throws here. At half blend each
    // channel lies midway to the grey: red is (0.6 + 0.206) / 2 = 0.403.
    dynamic_cast<Greyscale&>(*Find<PostVolume>().profile->effects[0]).blend = 0.5f;
    const Colour half = Colour::FromLinear({(0.6f + grey) / 2, (0.1f + grey) / 2, (0.1f + grey) / 2, 1});
    EXPECT_THAT(Screenshot().AtPoint(place), Near(half));
}

TEST_F(Grading, TheGlitchCubeIsTheProbeNearestTheCamera)
{
    Load(R"({ "name": "Glitch", "components": { "TimeGlitchEffect": {} } })");
    Step();
    EXPECT_FALSE(globals().Has("_GlitchCube")) << "without a probe nothing is set";

    // The probes sit on opposite sides of the origin, 9 and 3 away, and the farther one is listed
    // first, so taking the first found would fail.
    Load(R"({ "name": "Far", "position": [0, 0, 9], "components": { "ReflectionProbe": {} } },
            { "name": "Near", "position": [0, 0, -3], "components": { "ReflectionProbe": {} } },
            { "name": "Glitch", "components": { "TimeGlitchEffect": {} } })");
    Step();
    EXPECT_EQ(globals().GetTexture("_GlitchCube"), Find<ReflectionProbe>("Near").cubeMap());
    EXPECT_TRUE(WasLogged("Glitch cube map set to probe Near"));
}

// Built on ToolkitTest because stepping into a volume needs a player who can walk.
class GradingVolumes : public ToolkitTest {};

TEST_F(GradingVolumes, TheCamerasFadeToAVolumesTableWhenThePlayerStepsIntoItAndSkipTheDestroyed)
{
    // The table is written as a file before the scene starts, since the volume names it as
    // test/Cold.
    Write("test/Cold.png", Table("Cold", Cold)->EncodePng());
    Start(R"({ "name": "Gone", "components": { "ColourGrading": {}, "LUTPostProcessingCamera": {} } },
             { "name": "Grader", "components": { "ColourGrading": { "fadeTime": 0.5 }, "LUTPostProcessingCamera": {} } },
             { "name": "Volume", "position": [0, 1, 3],
               "components": { "BoxCollider": { "size": [2, 2, 1], "trigger": true }, "LUTPostProcessingVolume": { "lut": "test/Cold" } } },
             { "template": "test/Prop", "position": [0, 3, 3] })");
    // Gone is destroyed before the volume is entered, so the walk below must reach Grader without
    // stumbling over it.
    Find("Gone").Destroy();
    StepSeconds(1);
    const auto shown = [] { return globals().GetTexture("_ColourGradingLUT1")->name(); };
    EXPECT_EQ(shown(), "NullGrading") << "a falling prop is not the player";
    EXPECT_EQ(LUTPostProcessingCamera::Instances().size(), 2);

    ASSERT_TRUE(player.WalkTo({0, 0, 3}));
    // Just longer than the half second fadeTime given to Grader.
    StepSeconds(0.6f);
    EXPECT_EQ(shown(), "Cold");
}

}
}
