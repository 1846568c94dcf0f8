/*
 * Tests lighting by drawing small scenes and reading pixels back from screenshots. The fixture
 * puts one wall before the camera and blackens the ambient light, so what a test reads there comes
 * from what it added itself. AddLight places a light, and LightAt draws a fresh frame and samples
 * the wall. Tests change a setting between two samples and compare them, so the order of changes
 * and shots matters.
 */
#include "RenderTest.h"

#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/LensFlare.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/ReflectionProbe.h"

namespace qel {
namespace {

/// A matt white wall, four metres off, with no ambient light.
class Lighting : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        Environment& environment = Environment::Current();
        environment.ambientSky = environment.ambientHorizon = environment.ambientGround = kBlack;
        wall = Material::Create("Qel/Standard");
        wall->SetFloat("_Smoothness", 0);
        AddSquare({0, 0, 4}, 10, wall);
    }

    // By default the light is aimed at the wall's centre. The aim counts for suns and spots, while
    // a point light shines all round.
    static Light& AddLight(Light::Kind kind, Vec3 position, Vec3 towards = {0, 0, 4})
    {
        auto& light = Object::Create("Light").AddComponent<Light>();
        light.kind = kind;
        light.transform().setPosition(position);
        light.transform().LookAt(towards);
        return light;
    }

    // The value is linear, so half the light reads as half the number.
    static float LightAt(float x, float y = 0) { return Screenshot().AtPoint({x, y, 4}).linear().g; }

    MaterialPtr wall;
};

TEST_F(Lighting, FromTheSunFollowsItsAngleAndTheNormalMap)
{
    EXPECT_EQ(LightAt(0), 0);
    Light& sun = AddLight(Light::Kind::Sun, {});
    sun.transform().setEulerAngles({60, 0, 0});
    // The rays meet the wall at 60 degrees to its normal, and cos 60 is 0.5.
    EXPECT_NEAR(LightAt(0), 0.5f, 0.03f);

    // Tilted up by 60 degrees, it faces the sun.
    wall->SetTexture("_BumpMap", Texture::Solid(Colour::Rgb(0.5f, 0.933f, 0.75f)));
    // Green 0.933 and blue 0.75 decode by 2c - 1 to the normal (0, 0.866, 0.5), which points
    // straight against the rays.
    EXPECT_NEAR(LightAt(0), 1, 0.03f);

    // With the wall's layer masked out the sun adds nothing, and only the emission is left to see.
    sun.cullingMask = ~LayerMask::Of(kDefaultLayer);
    wall->SetColour("_EmissionColor", kGrey);
    EXPECT_THAT(Screenshot().centre(), Near(kGrey));
}

TEST_F(Lighting, FromALampEndsAtItsRangeAndItsCone)
{
    Light& lamp = AddLight(Light::Kind::Point, {0, 0, 3});
    lamp.range = 3;
    EXPECT_GT(LightAt(0), LightAt(1));
    EXPECT_GT(LightAt(1), 0.05f);
    // The lamp hangs 1 from the wall, so this point is sqrt(1 + 9) = 3.16 away, past the range of
    // 3.
    EXPECT_EQ(LightAt(3), 0);

    lamp.kind = Light::Kind::Spot;
    EXPECT_GT(LightAt(0), 0.2f);
    // Seen from the spot, this point lies 45 degrees off its axis.
    EXPECT_EQ(LightAt(1), 0);
}

TEST_F(Lighting, PassesThroughACookie)
{
    Light& spot = AddLight(Light::Kind::Spot, {});
    spot.intensity = 4;
    // The second round changes the cookie of a light already drawn, so a stale one would show
    // green where blue is due.
    for (const auto& [upperRight, isIt] : {std::pair(kGreen, &IsGreen), std::pair(kBlue, &IsBlue)}) {
        spot.cookie = Quarters({kRed, kBlack, kBlack, upperRight});
        EXPECT_TRUE(IsRed(Screenshot().AtPoint({-0.6f, -0.6f, 4})));
        EXPECT_TRUE(isIt(Screenshot().AtPoint({0.6f, 0.6f, 4})));
    }
}

TEST_F(Lighting, OfEveryKindIsShadowedByWhatStandsInItsWay)
{
    // The caster is out of the camera's view.
    const Vec3 between(3, 0, 2);
    // This is midway from the light at (6, 0, 0) to the wall's centre at (0, 0, 4). The clear
    // colour has no effect until the surface becomes a cutout.
    MeshRenderer& caster = AddSquare(between, 0.5f, Flat(kClear));
    Light& light = AddLight(Light::Kind::Sun, {6, 0, 0});
    light.range = 40;

    for (const Light::Kind kind : {Light::Kind::Sun, Light::Kind::Point, Light::Kind::Spot}) {
        SCOPED_TRACE(EnumName(kind));
        light.kind = kind;
        light.castsShadows = false;
        const float open = LightAt(0);
        // Without this, a light that never reached the wall would pass for a shadowed one.
        ASSERT_GT(open, 0.1f);

        light.castsShadows = true;
        EXPECT_EQ(LightAt(0), 0);
        // The square reaches 0.25 from its centre, so a shift of 1 takes it out of the light's
        // path.
        caster.transform().setPosition(between + kUp);
        EXPECT_NEAR(LightAt(0), open, 0.01f);
        caster.transform().setPosition(between);

        // An alpha of 0 is cut away entirely, and the shadow must go with it.
        caster.material()->SetSurface(Material::Surface::Cutout);
        EXPECT_NEAR(LightAt(0), open, 0.01f);
        caster.material()->SetSurface(Material::Surface::Opaque);
    }
}

TEST_F(Lighting, AndFogAreThoseOfTheActiveScene)
{
    Scene& foggy = Load(R"({ "name": "Weather", "components": { "Environment": { "ambientHorizon": "#00ff00",
        "reflectionIntensity": 0, "fog": { "enabled": true, "colour": "#ff0000", "start": 3, "end": 7 } } } })");
    // The scene is loaded but not yet active, so its green ambient must not show.
    EXPECT_THAT(Screenshot().centre(), Near(kBlack));
    Scenes::Get().SetActive(foggy);
    // At distance 4, fog from 3 to 7 is (4 - 3) / 4 = 0.25 thick, which leaves 0.75 of the green.
    EXPECT_THAT(Screenshot().centre(), Near(Colour::FromLinear({0.25f, 0.75f, 0, 1}), 0.02f));
    Environment::Current().fog.enabled = false;
    EXPECT_THAT(Screenshot().centre(), Near(kGreen, 0.06f));
}

TEST_F(Lighting, OfAMirrorComesFromTheSkyOrAProbe)
{
    wall->SetFloat("_Metallic", 1);
    wall->SetFloat("_Smoothness", 1);
    const MaterialPtr sky = Environment::Current().sky = Material::Create("Qel/Sky");
    sky->SetFloat("_CloudCover", 0);
    sky->SetColour("_GroundColor", kGreen);
    EXPECT_TRUE(IsGreen(Screenshot().At({0.5f, 0.2f})));
    EXPECT_FALSE(IsGreen(Screenshot().At({0.5f, 0.8f})));

    sky->SetColour("_GroundColor", kBlue);
    Graphics::Get().UpdateEnvironmentLighting();
    EXPECT_TRUE(IsBlue(Screenshot().At({0.5f, 0.2f})));

    // It stands behind the camera and is turned to face the wall, so it can be seen only as a
    // reflection.
    AddSquare({1, 1, -2}, 1, Flat(kRed)).transform().setEulerAngles({0, 180, 0});
    Object::Create("Probe").AddComponent<ReflectionProbe>();
    const Vec2 red = Screenshot().Centroid(IsRed);
    // The probe sits at the origin and is looked up by direction alone. The view ray (0.5, 0.5, 1)
    // bounces to (0.5, 0.5, -1), which points at the square, and in a 90 degree view that ray lies
    // at 0.75.
    EXPECT_NEAR(red.x, 0.75f, 0.03f);
    EXPECT_NEAR(red.y, 0.75f, 0.03f);
}

TEST_F(Lighting, FlaresOnlyWhileItsSourceIsSeen)
{
    auto& flare = Object::Create("Flare").AddComponent<LensFlare>();
    flare.transform().setPosition({0, 0, 3});
    EXPECT_GT(Screenshot().AtPoint({0, 0, 3}).g, 0.5f);
    flare.transform().setPosition({0, 0, 5});
    // The flare is now behind the wall at 4, which is unlit and so reads exactly 0.
    EXPECT_EQ(Screenshot().AtPoint({0, 0, 5}).g, 0);
}

}
}
