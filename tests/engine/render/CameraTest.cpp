/*
 * Draws small scenes off screen and judges the picture by its colours: where they lie, how much
 * they cover, what one point holds. The camera looks along +z with a view 90 degrees wide, so a
 * point at (x, y, z) falls at 0.5 + x / 2z across it. A Screenshot shows the scene as it stands,
 * so changes to cameras and volumes need no step before it. Tests of what a display receives call
 * Step and read what Headset kept, and counts and timings are read from Graphics after a Capture.
 */
#include "RenderTest.h"

#include "engine/data/Assets.h"
#include "engine/render/DebugLines.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/render/OffScreenDisplay.h"
#include "engine/render/QuadOverlay.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/post/PostVolume.h"
#include "support/Allocations.h"

namespace qel {
namespace {

using Cameras = RenderTest;
using PostProcessing = RenderTest;

/// Asks for every frame, as a headset with a mirror window does.
class Headset final : public OffScreenDisplay {
public:
    Headset() : OffScreenDisplay({64, 64}) {}

    PixelSize screenSize() const override { return {80, 40}; }
    bool takesOverlays() const override { return true; }
    bool BeginFrame() override { return true; }
    void Present(const Picture& picture) override { last = picture; }

    Picture last;
};

class SwapRedAndBlue final : public PostEffect {
public:
    void Render(PostContext& context) const override { context.DrawFullScreen(context.Sheet("Swap")); }
};

TEST_F(Cameras, PutRightOnTheRightAndShiftNearThingsBetweenTheEyes)
{
    AddSquare({0.25f, 0, 0.5f}, 0.1f, Flat(kRed));
    AddSquare({0, 50, 100}, 20, Flat(kGreen));

    const Screenshot shot;
    // Each eye sits 0.032 from the middle. At a depth of 0.5 that shifts a point by 0.032 / (2 x
    // 0.5) of the view, to the right for the left eye; at 100 the shift is too small to measure.
    EXPECT_NEAR(shot.Centroid(IsRed, Side::Left).x, 0.75f + 0.032f, 0.01f);
    EXPECT_NEAR(shot.Centroid(IsRed, Side::Right).x, 0.75f - 0.032f, 0.01f);
    EXPECT_NEAR(shot.Centroid(IsGreen, Side::Left).x, shot.Centroid(IsGreen, Side::Right).x, 0.01f);
    EXPECT_NEAR(shot.Centroid(IsGreen).y, 0.75f, 0.01f);
}

TEST_F(Cameras, KnowWhatEitherEyeSees)
{
    camera().transform().setEulerAngles({0, 90, 0});
    // Turned by 90 degrees, the camera faces +x and its right is -z. The point is 2 ahead, 1 up
    // and 1 to the right, which gives 0.5 + 1 / (2 x 2) = 0.75; the third number is the distance
    // ahead.
    EXPECT_THAT(camera().WorldToViewport({2, 1, -1}), Near(Vec3(0.75f, 0.75f, 2)));
    // The left eye is at z = 0.032 and sees 1 to its left at this depth, so the frustum of both
    // eyes ends at 1.032, between these two points.
    EXPECT_TRUE(camera().frustum().Contains({1, 0, 1.02f}));
    EXPECT_FALSE(camera().frustum().Contains({1, 0, 1.05f}));
    EXPECT_FALSE(camera().frustum().Contains({-1, 0, 0}));

    // The four edges are slopes: left, right, bottom, top. 5 / 10 is the right one, -20 / 10 the
    // bottom one and 10 the far plane, so the point lands in a corner of clip space.
    const Vec4 corner = Projection({-1, 0.5f, -2, 0.25f}, 1, 10) * Vec4(5, -20, 10, 1);
    EXPECT_THAT(Vec3(corner) / corner.w, Near(Vec3(1, -1, 1)));
}

TEST_F(Cameras, KeepToTheirPlanesMaskAndViewportAtAnyScale)
{
    camera().background = kBlue;
    AddSquare({0, 0, 5}, 20, Flat(kRed));
    camera().farClip = 4;
    EXPECT_THAT(Screenshot().centre(), Near(kBlue));
    camera().farClip = 6;
    camera().cullingMask = LayerMask::Named({"UI"});
    EXPECT_THAT(Screenshot().centre(), Near(kBlue));

    camera().cullingMask = LayerMask::All();
    camera().viewport = {0.5f, 0, 0.5f, 0.5f};
    camera().postProcessing = true;
    for (const float scale : {1.f, 0.5f}) {
        // A viewport is a share of the picture, so at half the scale it must still fill the lower
        // right quarter.
        Graphics::Get().setRenderScale(scale);
        EXPECT_NEAR(Screenshot().Coverage(IsRed), 0.25f, 0.02f);
        EXPECT_TRUE(IsRed(Screenshot().At({0.75f, 0.25f})));
    }
}

TEST_F(Cameras, SeeAnUnbrokenSkyBehindEverything)
{
    Environment::Current().sky = Material::Create("Qel/Sky");
    Graphics::Get().SetDisplay(std::make_shared<OffScreenDisplay>(PixelSize(128, 72)));
    AddSquare({0, 0, 290}, 100, Flat(kRed));
    EXPECT_THAT(Screenshot().centre(), Near(kRed));
    // Sixteen directions, pitched from 0 to about 49 degrees, look for gaps: a pure black pixel is
    // one that the sky left out.
    for (int turn = 0; turn < 360; turn += 23) {
        camera().transform().setEulerAngles({float(turn) / 7, float(turn), 0});
        EXPECT_EQ(Screenshot().Coverage([](Colour c) { return c == kBlack; }), 0) << turn;
    }
}

TEST_F(Cameras, SmoothEdges)
{
    // Tilted so that its edges cut across pixels. Without smoothing, a pixel would hold either the
    // square's white or the background.
    AddSquare({0, 0, 2}, 1, Flat(kWhite)).transform().setEulerAngles({0, 0, 20});
    EXPECT_GT(Screenshot().Coverage([](Colour c) { return c.r > 0.1f && c.r < 0.95f; }), 0.004f);
}

TEST_F(Cameras, OfGreaterDepthDrawOverTheTint)
{
    // Clearing depth alone keeps the picture of the camera below, yet lets this one draw over
    // things that are nearer.
    Load(R"({ "name": "Post", "components": { "Camera": { "depth": 1, "clear": "Depth", "cullingMask": ["UI"] } } })");
    camera().cullingMask = LayerMask::Of(kDefaultLayer);
    camera().tint = kBlue.WithAlpha(0.5f);
    AddSquare({0, 0, 1}, 5, Flat(kRed));
    EXPECT_THAT(Screenshot().centre(), Near(Colour::Rgb(0.5f, 0, 0.5f)));

    // Green shows although red is nearer, and is untinted because the tint belongs to the camera
    // below. At a depth of -1 its camera draws first and is covered.
    AddSquare({0, 0, 3}, 1, Flat(kGreen)).object().setLayer(LayerNamed("UI"));
    EXPECT_THAT(Screenshot().centre(), Near(kGreen));
    EXPECT_THAT(Screenshot().At({0.1f, 0.1f}), Near(Colour::Rgb(0.5f, 0, 0.5f)));
    Find<Camera>("Post").depth = -1;
    EXPECT_THAT(Screenshot().centre(), Near(Colour::Rgb(0.5f, 0, 0.5f)));
}

TEST_F(Cameras, SkipWhatIsWhollyBehindAClosedPortal)
{
    Load(R"({ "name": "Door", "position": [0, 0, 2], "components": { "OcclusionPortal": { "open": false } } })");
    // Red is straight behind the door. Green reaches past its outline and blue stands in front, so
    // neither may be skipped.
    MeshRenderer& behind = AddSquare({0, 0, 4}, 1, Flat(kRed));
    AddSquare({0, 1.1f, 4}, 0.5f, Flat(kGreen));
    AddSquare({0, -0.2f, 1}, 0.1f, Flat(kBlue));
    EXPECT_EQ(Screenshot().Coverage(IsRed), 0);
    EXPECT_GT(Screenshot().Coverage(IsGreen), 0);
    EXPECT_GT(Screenshot().Coverage(IsBlue), 0);

    behind.allowsOcclusion = false;
    EXPECT_THAT(Screenshot().centre(), Near(kRed));
    // The square obeys occlusion again from here, so red can show only because the portal is open.
    behind.allowsOcclusion = Find<OcclusionPortal>().isOpen = true;
    EXPECT_THAT(Screenshot().centre(), Near(kRed));
}

TEST_F(Cameras, ShowDebugLinesForAFrameAndOnlyWhenAsked)
{
    const auto isShown = [] { return Screenshot().Coverage([](Colour c) { return c.g > 0.2f; }) > 0; };
    DebugLines::Sphere({0, 0, 2}, 1, kGreen);
    EXPECT_FALSE(isShown());

    // The debug option takes effect at a start, hence the restart. SetUp is called by hand, as the
    // test framework calls it just once.
    Quit();
    options.debug = true;
    SetUp();
    DebugLines::Sphere({0, 0, 2}, 1, kGreen);
    EXPECT_TRUE(isShown());
    Step();
    EXPECT_FALSE(isShown());
}

TEST_F(Cameras, GiveAHeadsetItsOverlaysAndSpectatorsTheScreen)
{
    Load(R"({ "name": "Sign", "position": [0, 0, 2], "scale": [2, 1, 1], "components": { "QuadOverlay": {} } })");
    Find<QuadOverlay>().texture = Texture::Solid(kGreen);
    AddSquare({0, 0, 1}, 5, Flat(kRed));
    // This display leaves overlays to the engine, which draws the sign over the red square
    // although that is nearer.
    EXPECT_THAT(Screenshot().centre(), Near(kGreen));

    const auto headset = std::make_shared<Headset>();
    Graphics::Get().SetDisplay(headset);
    camera().transform().setPosition({0, 0, -1});
    EXPECT_THAT(Screenshot().centre(), Near(kRed));
    Step();
    EXPECT_FALSE(headset->last.screen);
    ASSERT_EQ(headset->last.overlays.size(), 1u);
    // The sign is missing from the eyes' picture and handed over by itself, posed relative to the
    // camera: 2 - (-1) = 3.
    EXPECT_THAT(headset->last.overlays[0].pose.position, Near(Vec3(0, 0, 3)));
    EXPECT_THAT(gl::Pipeline::ReadBack({{headset->last.overlays[0].image}}).PixelAt(0, 0), Near(kGreen));

    Load(R"({ "name": "Spectator", "components": { "Camera": { "target": "Screen", "viewport": [0, 0, 0.5, 0.5],
              "cullingMask": [], "background": "#0000ff" } } })");
    Step();
    const Texture screen = gl::Pipeline::ReadBack({{headset->last.screen.value()}});
    // The spectator's viewport is the lower left 40 x 20 of a screen of 80 x 40. Outside it the
    // headset's view remains.
    EXPECT_TRUE(IsBlue(screen.PixelAt(20, 10)));
    EXPECT_THAT(screen.PixelAt(60, 30), Near(kRed));
}

TEST_F(Cameras, DrawASteadyFrameWithoutAllocating)
{
    Load(R"({ "name": "Lamp", "components": { "Light": { "castsShadows": true },
              "LineRenderer": { "points": [[0, 0, 1], [1, 0, 1]], "materials": [{ "shader": "Qel/Additive" }] },
              "PostVolume": { "profile": { "effects": [{ "type": "Grading" }] } } } })");
    camera().postProcessing = true;
    AddSquare({0, 0, 2}, 1, Material::Create("Qel/Standard"));
    Graphics::Get().SetDisplay(std::make_shared<Headset>());
    // The first frames may set up what later ones reuse, so they are drawn before the counting.
    Step(3);
    EXPECT_EQ(CountAllocations([&] { Step(3); }), 0);
}

TEST_F(Cameras, TellWhatTheCardSpentOnAFrame)
{
    AddSquare({0, 0, 2}, 1, Flat(kGrey));
    EXPECT_FALSE(Graphics::Get().gpuSeconds());
    for (int frame = 0; frame < 4; ++frame) {
        Graphics::Get().Capture();
        const std::optional<float> seconds = Graphics::Get().gpuSeconds();
        // Timings come back from the card some frames late, so no answer is accepted here, but
        // after the loop there must be one.
        EXPECT_TRUE(!seconds || (*seconds > 0 && *seconds < 5)) << seconds.value_or(-1);
    }
    EXPECT_TRUE(Graphics::Get().gpuSeconds());
}

TEST_F(Cameras, CountWhatAFrameDraws)
{
    Load(
        R"({ "name": "Sun", "rotation": [60, 20, 0], "components": { "Light": { "kind": "Sun", "castsShadows": true } } })");
    const MaterialPtr stone = Material::Create("Qel/Standard");
    const MaterialPtr brass = Material::Create("Qel/Standard");
    const auto shadowAndViews = [] {
        Graphics::Get().Capture();
        const FrameStatistics frame = Graphics::Get().lastFrame();
        return std::pair(frame.shadows, frame.views);
    };
    std::vector<MeshRenderer*> cubes;
    for (const float x : {-1.f, 0.f, 1.f}) {
        cubes.push_back(&AddSquare({x, 0, 4}, 0.5f, stone));
        cubes.back()->mesh = Graphics::Get().cube();
    }
    cubes[1]->object().SetActive(false);
    cubes[2]->object().SetActive(false);
    const auto [oneShadow, one] = shadowAndViews();
    EXPECT_GT(oneShadow.calls, 0);

    // Like cubes share their calls, which draw both eyes.
    cubes[1]->object().SetActive(true);
    cubes[2]->object().SetActive(true);
    const auto [threeShadows, three] = shadowAndViews();
    EXPECT_EQ(three.calls, one.calls);
    // Two more cubes of 12 triangles, each for two eyes.
    EXPECT_EQ(three.triangles - one.triangles, 2 * 12 * 2);
    EXPECT_EQ(threeShadows.calls, oneShadow.calls);

    // A mesh of two pieces, of two materials, casts one shadow.
    cubes[1]->object().SetActive(false);
    cubes[2]->object().SetActive(false);
    // The cube's 36 indices are split into two runs of 18. Casting a shadow does not depend on
    // these materials, so both runs can share a call.
    Geometry pieces{{Graphics::Get().cube()->vertices().begin(), Graphics::Get().cube()->vertices().end()},
                    {Graphics::Get().cube()->indices().begin(), Graphics::Get().cube()->indices().end()},
                    {{0, 18}, {18, 18}}};
    cubes[0]->mesh = std::make_shared<Mesh>(std::move(pieces));
    cubes[0]->setSharedMaterials({stone, brass});
    const auto [piecesShadow, twoPieces] = shadowAndViews();
    EXPECT_EQ(piecesShadow.calls, oneShadow.calls);
    EXPECT_EQ(piecesShadow.triangles, oneShadow.triangles);
    // Its second material takes one more call, for both eyes together.
    EXPECT_EQ(twoPieces.calls - one.calls, 1);
}

TEST_F(Cameras, DrawAShadowOnlyInTheCascadesThatShowIt)
{
    Load(
        R"({ "name": "Sun", "rotation": [60, 20, 0], "components": { "Light": { "kind": "Sun", "castsShadows": true } } })");
    const auto shadows = [] {
        Graphics::Get().Capture();
        return Graphics::Get().lastFrame().shadows;
    };
    const auto addCube = [](Vec3 position) {
        MeshRenderer& cube = AddSquare(position, 0.5f, Material::Create("Qel/Standard"));
        cube.mesh = Graphics::Get().cube();
    };

    // Near, all that it shades is in the nearest cascade, and the farther ones leave it out.
    addCube({0, 0, 2});
    EXPECT_EQ(shadows().triangles, 12);

    // Far off, only the farthest shows its shadow, and only that map changes.
    addCube({0, 0, 30});
    // The near cube still stands, but its map is kept from the last capture; drawing it again
    // would add its 12 triangles.
    const DrawCount far = shadows();
    EXPECT_EQ(far.calls, 1);
    EXPECT_EQ(far.triangles, 12);
}

TEST_F(Cameras, HaveShadersWarmedUpAheadOfThem)
{
    Write("common/shaders/Garbled.shader", "{}\n---\nnonsense");
    Write("Early", R"({ "type": "ShaderCollection", "materials": [{ "shader": "Garbled" }] })");
    Assets::Load<ShaderCollection>("Early")->WarmUp();
    // Warming up waits until a display asks for a frame, so the faulty shader is not reported yet.
    // No object uses it, so the error further down can come only from the warming up.
    Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    Graphics::Get().SetDisplay(std::make_shared<Headset>());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Garbled")));
}

TEST_F(PostProcessing, BlendsExposureAndContrastByWeightAndPlace)
{
    Load(R"({ "name": "Cave", "components": { "PostVolume": { "size": [2, 2, 2], "blendDistance": 2,
              "profile": { "effects": [{ "type": "Grading", "postExposure": 2 }] } } } })");
    camera().postProcessing = true;
    camera().background = Colour::FromLinear({0.1f, 0.1f, 0.1f, 1});
    const auto light = [] { return Screenshot().centre().linear().r; };
    // Inside the box the exposure counts in full, and 2 stops make 0.1 x 4 = 0.4. At x = 2 the
    // camera is 1 m into a blend of 2 m, which leaves 1 stop and 0.2. The stops are blended, not
    // the light, which would give 0.25.
    EXPECT_NEAR(light(), 0.4f, 0.01f);
    camera().transform().setPosition({2, 0, 0});
    EXPECT_NEAR(light(), 0.2f, 0.01f);
    Find<PostVolume>().weight = 0;
    EXPECT_NEAR(light(), 0.1f, 0.01f);

    Load(
        R"({ "components": { "PostVolume": { "profile": { "effects": [{ "type": "Grading", "contrast": -100 }] } } } })");
    // A contrast of -100 pulls the background to middle grey, 0.18. This volume states no size and
    // reaches the camera at x = 2.
    EXPECT_NEAR(light(), 0.18f, 0.01f);
}

TEST_F(PostProcessing, MixesInACustomEffectByWeight)
{
    Register<SwapRedAndBlue>();
    Write("common/shaders/Swap.shader",
          "{}\n---\n#include \"FullScreen\"\n#ifdef FRAGMENT\nvoid main() { oColour = Source().bgra; }\n#endif\n");
    Load(R"({ "components": { "PostVolume": { "profile": { "effects": [{ "type": "SwapRedAndBlue" }] } } } })");
    camera().postProcessing = true;
    // Off centre, so that a pass which turned the picture upside down would be noticed.
    AddSquare({0, 1, 2}, 1, Flat(Colour::FromLinear({0.8f, 0, 0, 1})));

    EXPECT_TRUE(IsBlue(Screenshot().AtPoint({0, 1, 2})));
    Find<PostVolume>().weight = 0.25f;
    // A weight of 0.25 moves a quarter of the 0.8 from red to blue, measured in linear light.
    EXPECT_THAT(Screenshot().AtPoint({0, 1, 2}), Near(Colour::FromLinear({0.6f, 0, 0.2f, 1})));
}

TEST_F(PostProcessing, GradesThroughTwoTables)
{
    const auto table = [](auto grade) {
        std::vector<uint8_t> pixels;
        // Red runs along the width, blue along the height and green across the slices: i = 6,
        // binary 110, is red 0, green 1, blue 1. Two texels a side are enough, since both grades
        // are linear and the values between are interpolated.
        for (int i = 0; i < 8; ++i)
            std::ranges::copy(Texture::Solid(grade(Colour::Rgb(i & 1, i >> 2, i >> 1 & 1)))->pixels(),
                              std::back_inserter(pixels));
        return std::make_shared<Texture>(Texture::Layout{2, 2, 2, Texture::Shape::Volume}, pixels);
    };
    camera().postProcessing = true;
    camera().background = Colour::Rgb(0.8f, 0.4f, 0.2f);
    PropertyBlock& globals = Graphics::Get().globals;
    globals.SetTexture("_ColourGradingLUT0", table([](Colour c) { return c; }));
    globals.SetTexture("_ColourGradingLUT1", table([](Colour c) { return Colour::Rgb(1 - c.r, c.b, 0); }));

    for (const float fade : {0.f, 0.5f, 1.f}) {
        globals.SetFloat("_ColourGradingFade", fade);
        // The second table turns (0.8, 0.4, 0.2) into (1 - 0.8, 0.2, 0), and the fade mixes that
        // with the unchanged colour of the first.
        EXPECT_THAT(Screenshot().centre(), Near(Lerp(camera().background, Colour::Rgb(0.2f, 0.2f, 0), fade)));
    }
}

}
}
