/*
 * Checks effects that act on surfaces: scrolling textures, values copied between renderers,
 * billboards and followers, and figures that vanish near the camera. Each test starts a small JSON
 * scene and reads texture offsets, properties or transforms after stepping time or moving the
 * head. The scroll test also compares pictures, to show that a changed offset reaches the screen.
 * Faulty set-ups are covered too: Check must throw for them, while the running scene only logs an
 * error.
 */
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/effects/billboards/Billboard.h"
#include "game/effects/materials/MaterialUVScroll.h"
#include "support/Screenshot.h"
#include "support/ToolkitTest.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

class Surfaces : public ToolkitTest {
protected:
    static constexpr std::string_view kStripes = R"({ "type": "Material", "shader": "Qel/Unlit",
        "values": { "_MainTex": { "texture": "common/textures/Paving", "scale": [2, 2] } } })";

    // Written before any test starts its scene, so that the scenes can name the material.
    Surfaces() { Write("test/StripedMaterial", kStripes); }

    /// How far two pictures of the middle of the view differ, on average.
    static float Difference(const Screenshot& one, const Screenshot& other)
    {
        float sum = 0;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) {
                // Samples a grid of 25 points from 0.4 to 0.6 of the view each way, and compares
                // only the red channel.
                const Vec2 place(0.4f + 0.05f * float(x), 0.4f + 0.05f * float(y));
                sum += std::abs(one.At(place).r - other.At(place).r);
            }
        return sum / 25;
    }

    /// Of its own material's main texture, with a z of 0.
    Vec3 OffsetOf(std::string_view path)
    {
        // Asks the renderer for its material and not the asset store, so a renderer with its own
        // copy gives the copy's offset. The third component is there so that Near can compare the
        // result as a Vec3.
        return Vec3(Find<Renderer>(path).materials()[0]->GetTextureOffset("_MainTex"), 0);
    }
};

TEST_F(Surfaces, AUVScrollFollowsGameTimeAndStandsStillInAPause)
{
    Start(R"({ "name": "Water", "position": [0, 1.6, 1.2], "scale": 1.5,
               "components": { "MeshRenderer": { "mesh": "common/meshes/Quad", "materials": ["test/StripedMaterial"] },
                               "MaterialUVScroll": { "_ScrollSpeedU": 0.5, "_SecondaryScrollSpeedV": 1, "_useInstancedMaterial": true } } })");
    Screenshot::UseEyesOf(96);
    player.LookAt({0, 1.6f, 1.2f});
    const float start = float(Time::now());
    StepSeconds(10);
    const float elapsed = float(Time::now());
    // The offset is speed times the game clock, not time since the scene began, and it is not
    // wrapped at 1. With the clock at 10.5 s it is 5.25.
    EXPECT_THAT(OffsetOf("Water"), Near(Vec3(0.5f * elapsed, 0, 0), 1e-4f));
    // Shows that the clock really ran: 10 s at 0.5 moves the texture by 5.
    EXPECT_GT(0.5f * (elapsed - start), 4.99f);
    EXPECT_EQ(Find<Renderer>("Water").materials()[0]->GetTextureOffset("_DetailAlbedoMap"), Vec2())
        << "the unlit shader has no detail map";
    // The scroll runs on an instanced material, so the shared asset must keep its offset of zero.
    // Otherwise every user of the material would slide with it.
    EXPECT_EQ(Assets::Load<Material>("test/StripedMaterial")->GetTextureOffset("_MainTex"), Vec2()) << "its own copy";

    const Screenshot before;
    // At 0.5 a second this moves the offset by 0.125, an eighth of the texture, which is enough to
    // alter the picture.
    StepSeconds(0.25f);
    EXPECT_GT(Difference(Screenshot(), before), 0.01f) << "the paving slides";

    Time::setScale(0);
    // Both the offset and the picture are taken after the scale is set to 0, so they can be
    // compared exactly and not within a tolerance.
    const Vec3 paused = OffsetOf("Water");
    const Screenshot still;
    StepSeconds(1);
    EXPECT_EQ(OffsetOf("Water"), paused);
    EXPECT_EQ(Difference(Screenshot(), still), 0);
    // The scale belongs to the clock and not to the scene, so it is put back before the test ends.
    Time::setScale(1);
}

TEST_F(Surfaces, AScrollKeepsCountingWhileItsRendererIsOff)
{
    Start(
        R"({ "name": "Belt", "components": { "MeshRenderer": { "mesh": "common/meshes/Quad", "materials": ["test/StripedMaterial"] },
               "ScrollTexture": { "uvAnimationRate": [0, 2] } } })");
    auto& renderer = Find<Renderer>("Belt");
    // Offsets are measured from here, since the scroll may have moved already while the scene
    // started.
    const Vec3 start = OffsetOf("Belt");
    StepSeconds(1);
    EXPECT_THAT(OffsetOf("Belt") - start, Near(Vec3(0, 2, 0), 0.03f));
    renderer.setEnabled(false);
    StepSeconds(1);
    EXPECT_THAT(OffsetOf("Belt") - start, Near(Vec3(0, 2, 0), 0.03f)) << "held while off";
    renderer.setEnabled(true);
    Step();
    // Two seconds at a rate of 2 make 4, the second spent switched off included. The wider
    // tolerance leaves room for the extra step.
    EXPECT_THAT(OffsetOf("Belt") - start, Near(Vec3(0, 4, 0), 0.06f)) << "and then caught up";
}

TEST_F(Surfaces, AMaterialIndexOutOfRangeIsRefusedAndHarmless)
{
    Start(
        R"({ "name": "Wide", "components": { "MeshRenderer": { "mesh": "common/meshes/Quad", "materials": ["test/StripedMaterial"] },
               "MaterialUVScroll": { "_materialIndex": 3, "_ScrollSpeedU": 1 } } },
             { "name": "Negative", "components": { "MeshRenderer": { "mesh": "common/meshes/Quad", "materials": ["test/StripedMaterial"] },
               "ScrollTexture": { "materialIndex": -1 } } },
             { "name": "Bare", "components": { "ScrollTexture": {} } })");
    EXPECT_THROW(Find<MaterialUVScroll>("Wide").Check(), ContentError);
    EXPECT_THROW(Find<ScrollTexture>("Negative").Check(), ContentError);
    EXPECT_THROW(Find<ScrollTexture>("Bare").Check(), ContentError);
    StepSeconds(0.5f);
    // Exactly three errors are allowed, in the order of the objects, although many frames have
    // run. A component that complained in each frame would fail here.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("material 3 is out of range"),
                                          HasSubstr("material -1 is out of range"), HasSubstr("needs a Renderer")));
    // The refused index must not fall back on the one material there is, so that material has not
    // moved.
    EXPECT_EQ(OffsetOf("Wide"), Vec3());
}

TEST_F(Surfaces, ARendererCanDriveTheValuesOfOthers)
{
    Start(
        R"({ "name": "Source", "components": { "MeshRenderer": { "properties": { "_Color": "#ff0000", "_Glow": 2 } } } },
             { "name": "Target 1", "components": { "MeshRenderer": { "properties": { "_Old": 1 } } } },
             { "name": "Target 2", "components": { "MeshRenderer": {} } },
             { "name": "Driver", "components": { "MaterialInstanceAssign": { "_material": [
                 { "sourceRenderer": "Source", "sourceMaterialIndex": 4, "target": [{ "targetRenderer": "Target 1" }, { "targetRenderer": "Target 2", "targetMaterialIndex": 9 }] }] } } })");
    // Changed after the start, so a copy made only once would still hold 2. The driver has to pass
    // the values on as it runs.
    Find<Renderer>("Source").properties.SetFloat("_Glow", 3);
    Step();
    for (const char* target : {"Target 1", "Target 2"})
        EXPECT_EQ(Find<Renderer>(target).properties, Find<Renderer>("Source").properties) << target;
}

TEST_F(Surfaces, BillboardsFaceThePlayerAndFollowersStayBehindWhatTheyFollow)
{
    Start(R"({ "name": "Sign", "position": [0, 2, 5], "components": { "Billboard": {} } },
             { "name": "Post", "template": "test/Block", "position": [0, 1.6, 3], "scale": 0.5 },
             { "name": "Halo", "components": { "BillboardFollow": { "transformToFollow": "Post" } } },
             { "name": "Moon", "position": [4, 3, 9], "scale": 2.5 },
             { "name": "Disc", "components": { "AlignQuad": { "planet": "Moon" } } })");
    Transform& head = *PlayerRig::headset();
    // The scene gives AlignQuad no player, so the head is set by hand before the first step that
    // is checked.
    Find<AlignQuad>("Disc").player = &head;
    for (const float degrees : {0.f, 40.f, -75.f}) {
        player.LookAt(head.position() + Euler(-20, degrees, 0) * kForward);
        // Puts the head 1.5 m from the post on a circle about it. At 0 degrees the turn of 180
        // gives an offset of -1.5 in z, so the head is at z 1.5.
        player.MoveHeadTo(Vec3(0, 1.6f, 3) + Euler(0, degrees + 180, 0) * Vec3(0, 0, 1.5f), 0.1f);
        Step();
        const Vec3 sign = Find("Sign").transform().forward();
        // The sign copies the level part of the view direction and does not point at the head, so
        // the tilt of 20 degrees must not show in it.
        EXPECT_THAT(sign, Near(Normalised(Horizontal(head.forward())), 1e-4f));

        const Vec3 away = Normalised(Vec3(0, 1.6f, 3) - head.position());
        // The follower sits 0.1 m past the post's centre on the line from the head. Seen from z
        // 1.5 that puts it at z 3.1.
        EXPECT_THAT(Find("Halo").transform().position(), Near(Vec3(0, 1.6f, 3) + 0.1f * away, 1e-3f));

        const Transform& disc = Find("Disc").transform();
        // The disc takes both place and scale from the moon, and only its rotation depends on the
        // player.
        EXPECT_EQ(disc.position(), Vec3(4, 3, 9));
        EXPECT_EQ(disc.localScale(), Vec3(2.5f));
        EXPECT_THAT(disc.forward(), Near(Normalised(disc.position() - head.position()), 1e-4f))
            << "a quad's front faces -z, so its back is turned away";
    }
}

TEST_F(Surfaces, FiguresVanishOnceTheCameraIsNearOrPast)
{
    Start(
        R"({ "name": "Ahead", "position": [0, 1.6, 3], "children": [{ "name": "Eyes", "components": { "FiguresLookHide": {} } }] },
             { "name": "Behind", "position": [0, 1.6, -1], "children": [{ "name": "Eyes", "components": { "FiguresLookHide": {} } }] },
             { "name": "Sprite", "components": { "Image": {}, "UITightMesh": {} } })");
    player.LookAt({0, 1.6f, 10});
    Step(2);
    // The component is on the child, yet the parent must go, and Find throws once it has.
    EXPECT_THROW(Find("Behind"), std::logic_error);
    EXPECT_NO_THROW(Find("Ahead"));
    EXPECT_TRUE(Find<Image>("Sprite").useTightMesh);

    // Brings the head to 2 m from the remaining figure, which it now counts as near and so
    // vanishes.
    player.MoveHeadTo({0, 1.6f, 1}, 0.3f);
    Step(2);
    EXPECT_THROW(Find("Ahead"), std::logic_error);
}

}
}
