/*
 * Builds small laser scenes from JSON and checks where beams bend, split, run out and trigger a
 * target. The fixture first writes the beam, join and lens templates, because the scene text
 * refers to them by path, and then starts an emitter, a wall and whatever the test adds. After a
 * change to the scene a test steps the game before it looks again, since the expected points,
 * child beams and events belong to the stepped state.
 */
#include "engine/render/LineRenderer.h"
#include "game/audio/SoundEffectSystem.h"
#include "game/interaction/laser/LaserBeam.h"
#include "game/interaction/laser/LaserInteraction.h"
#include "support/Near.h"
#include "support/Screenshot.h"
#include "support/ToolkitTest.h"

namespace qel {
namespace {

class Lasers : public ToolkitTest {
protected:
    /// A red beam of five segments runs along z from (0, 1, 2), towards a wall at z = 10.
    void StartWith(const std::string& objects)
    {
        Write("test/Beam", R"({ "type": "Template", "components": {
            "LineRenderer": { "startWidth": 0.1, "endWidth": 0.1, "materials": [{ "shader": "Qel/Laser" }] },
            "LaserBeam": { "_laserLineRenderer": ".", "_joinPrefab": "test/Join", "_maxBounces": 5 } } })");
        Write("test/Join", R"({ "type": "Template" })");
        Write("test/Lens", R"({ "type": "Template", "template": "test/Block", "scale": [1, 1, 0.2],
            "components": { "LaserLens": { "_laserPrefab": "test/Beam" } } })");
        // The sound effects are loaded before the scene, because the target test asks
        // SoundEffectSystem::instance() for channel counts.
        Load(R"({ "template": "common/audio/SoundEffects" })");
        // The added text lands directly after a comma, so it must be one or more whole JSON
        // objects, separated by commas and without enclosing brackets.
        Start(R"({ "name": "Emitter", "template": "test/Beam", "position": [0, 1, 2] },
                 { "name": "Wall", "template": "test/Block", "position": [0, 1, 10.5], "scale": [20, 4, 1] },)" +
              objects);
    }

    // Beams are collected afresh on each call. Lenses drop their beams when the light goes, so
    // pointers from an earlier call should not be used after a step.
    std::vector<LaserBeam*> BeamsOf(std::string_view lens) { return Find(lens).GetComponentsInChildren<LaserBeam>(); }
};

TEST_F(Lasers, FacingMirrorsUseUpTheBeam)
{
    StartWith(
        R"({ "name": "Far", "template": "test/Block", "position": [0, 1, 4], "components": { "LaserReflector": {} } },
                 { "name": "Near", "template": "test/Block", "position": [0, 1, 1], "components": { "LaserReflector": {} } })");
    const std::vector<Vec3>& points = Find<LineRenderer>("Emitter").points;
    // Five segments have six ends. The mirror faces are at z = 3.5 and 1.5, so z runs 2, 3.5, 1.5,
    // 3.5, 1.5, 3.5; points[4] is at 1.5, and join 4 sits at the end of the fifth segment.
    ASSERT_EQ(points.size(), 6);
    EXPECT_THAT(points[4], Near(Vec3(0, 1, 1.5f)));
    EXPECT_THAT(Find("Emitter").child(4).transform().position(), Near(Vec3(0, 1, 3.5f)));

    // Turned out into the open, the reflection meets nothing.
    Find("Far").transform().setEulerAngles({0, 30, 0});
    Step();
    EXPECT_EQ(points.size(), 2);
    // With two points left there is one segment, so the first join stays lit while the second is
    // still a child but switched off.
    EXPECT_TRUE(Find("Emitter").child(0).isActiveSelf());
    EXPECT_FALSE(Find("Emitter").child(1).isActiveSelf());
}

TEST_F(Lasers, ALensSplitsAndRecoloursWhileItIsLit)
{
    // Green is the exit colour of the second entry. The first equals the red beam exactly and
    // still does not win, an alpha of 0 does not rule the second out, and the third, 0.05 off in
    // green, must not be taken.
    StartWith(R"({ "name": "Lens", "template": "test/Lens", "position": [0, 1, 4], "components": { "LaserLens": {
        "_refract": true, "_splitCount": 3, "_colorTransform": [
            { "entryColor": [1, 0, 0], "exitColor": [0, 0, 1] }, { "entryColor": [0.96, 0, 0, 0], "exitColor": [0, 1, 0] },
            { "entryColor": [1, 0.05, 0], "exitColor": [1, 1, 1] }] } } })");
    const std::vector<LaserBeam*> beams = BeamsOf("Lens");
    ASSERT_EQ(beams.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 the angles are -0.3, 0 and 0.3 radians, a fan centred on the incoming
        // direction. Each beam may bounce 4 times, one fewer than the 5 of the beam that lit the
        // lens.
        const float angle = 0.3f * float(i - 1);
        EXPECT_THAT(beams[i]->transform().forward(), Near(Vec3(std::sin(angle), 0, std::cos(angle))));
        EXPECT_THAT(beams[i]->transform().position(), Near(Vec3(0, 1, 4.4f)));
        EXPECT_EQ(beams[i]->color(), kGreen);
        EXPECT_EQ(beams[i]->maxBounces(), 4);
    }

    Find("Emitter").transform().Translate({3, 0, 0});
    Step();
    EXPECT_THAT(BeamsOf("Lens"), IsEmpty());
}

TEST_F(Lasers, LensesThatFeedEachOtherRunOutAndDieWithTheirSource)
{
    StartWith(R"({ "name": "Far", "template": "test/Lens", "position": [0, 1, 4] },
                 { "name": "Near", "template": "test/Lens", "position": [0, 1, 1] })");
    StepSeconds(1);
    // Each beam passes on one bounce fewer than it has, so the emitter's 5 give beams with 4, 3,
    // 2, 1 and 0 left: five in all, however they are shared between the lenses.
    EXPECT_EQ(BeamsOf("Far").size() + BeamsOf("Near").size(), 5);

    Find("Emitter").SetActive(false);
    Step(6);
    EXPECT_EQ(BeamsOf("Far").size() + BeamsOf("Near").size(), 0);
}

TEST_F(Lasers, ATargetWantsItsColourWithoutABreak)
{
    StartWith(
        R"({ "name": "Target", "template": "test/Block", "position": [0, 1, 4], "components": { "LaserInteraction": {
                     "_acceptColor": [[1, 0, 0]], "_completionTime": 1, "_interactionCompleteLoopSoundName": "Bell" } } })");
    auto& target = Find<LaserInteraction>();
    auto& beam = Find<LaserBeam>();
    const auto sounds = [&] { return SoundEffectSystem::instance()->GetChannelCountForObject(target.transform()); };
    Watch(target.onInteractionComplete, "complete");
    Watch(target.onInteractionUncomplete, "uncomplete");

    // One step of blue breaks the red that has shone since the start. After it, 0.9 s is still
    // short of the 1 s needed, and 1.4 s is past it.
    beam.setColor(kBlue);
    Step();
    beam.setColor(kRed);
    StepSeconds(0.9f);
    EXPECT_FALSE(target.isInteractionComplete());
    StepSeconds(0.5f);
    EXPECT_THAT(TakeJournal(), ElementsAre("complete"));
    EXPECT_EQ(sounds(), 1);

    beam.setColor(kBlue);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("uncomplete"));
    EXPECT_EQ(sounds(), 0);
}

TEST_F(Lasers, ABeamIsABrightLineInItsColour)
{
    // At 80 degrees the beam crosses the view almost sideways. From x = -3 to the block's face at
    // 2.5 it gains about 0.97 in z, which brings it to the block near z = 3.97.
    StartWith(R"({ "name": "Green", "template": "test/Beam", "position": [-3, 1.5, 3], "rotation": [0, 80, 0],
                   "components": { "LaserBeam": { "_initialColor": [0, 1, 0] } } },
                 { "template": "test/Block", "position": [3, 1.5, 4] })");
    Screenshot::UseEyesOf(256);
    EXPECT_GT(Screenshot().Coverage([](Colour c) { return c.g > 0.8f && c.g > c.r + 0.2f; }), 0.002f);
}

}
}
