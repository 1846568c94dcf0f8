/*
 * Checks what animation, activation and sound tracks do to a scene object, both while playing and
 * when a time is set by hand. Direct() builds a scene with one track and a reference named gate,
 * and its director stands still until a test plays it. GateAt() needs no playing: it sets a time,
 * evaluates the timeline and reads where the object is.
 */
#include "engine/sound/AudioSource.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "support/EngineTest.h"
#include "support/Near.h"
#include "support/Sounds.h"

namespace qel {
namespace {

class Tracks : public EngineTest {
protected:
    // Takes one track as JSON. The gate starts at x = 7, which no curve here touches, so a pose
    // that loses the 7 has overwritten too much.
    PlayableDirector& Direct(const std::string& track)
    {
        Load(R"({ "name": "Gate", "position": [7, 0, 0] },
                { "name": "Stage", "components": { "PlayableDirector": {
                    "references": { "gate": "Gate" }, "timeline": { "tracks": [)" +
             track + "] } } } }");
        return Find<PlayableDirector>("Stage");
    }

    Vec3 GateAt(double time)
    {
        Find<PlayableDirector>().setTime(time);
        Find<PlayableDirector>().Evaluate();
        return Find("Gate").transform().position();
    }
};

TEST_F(Tracks, ThePoseDependsOnTheTimeAlone)
{
    Direct(R"({ "type": "AnimationTrack", "target": "gate", "clips": [
        { "start": 1, "clip": { "curves": { "position.y": [[0, 1], [1, 2]] } } },
        { "start": 3, "speed": 2, "clip": { "curves": { "position.z": [[0, 0], [2, 4]] } } },
        { "start": 5, "duration": 2, "clip": { "curves": { "position.y": 10 } } },
        { "start": 6, "duration": 2, "clip": { "curves": { "position.y": 20 } } } ] })");
    // The times jump back and forth, so a leftover from the evaluation before would show. At 3.5
    // the clip at double speed is at its time 1, so z is 2. At 6.5 two clips overlap from 6 to 7
    // and blend evenly: (10 + 20) / 2 = 15. Before the first clip its first value holds, and in
    // gaps the last one.
    const std::pair<double, Vec3> poses[] = {{9, {7, 20, 4}},     {0, {7, 1, 0}},   {3.5, {7, 2, 2}},
                                             {1.5, {7, 1.5f, 0}}, {2.5, {7, 2, 0}}, {6.5, {7, 15, 4}}};
    for (const auto& [time, position] : poses)
        EXPECT_THAT(GateAt(time), Near(position)) << time;
}

TEST_F(Tracks, AFinishedClipLeavesItsObjectAlone)
{
    PlayableDirector& director = Direct(R"({ "type": "AnimationTrack", "target": "gate", "clips": [
        { "clip": { "curves": { "position.y": [[0, 0], [1, 2]] } } },
        { "clip": { "curves": { "scale": [[0, 1], [1, 3]] } } } ] })");
    Transform& gate = Find("Gate").transform();
    director.Play();
    StepSeconds(1.2f);
    EXPECT_THAT(gate.position(), Near(Vec3(7, 2, 0)));
    // The first clip ended at 1. Its value is held, but not written again in each frame, so a
    // change from outside survives.
    gate.setPosition({0, 5, 0});
    StepSeconds(1);
    EXPECT_FALSE(director.isPlaying());
    EXPECT_THAT(gate.position(), Near(Vec3(0, 5, 0)));
    EXPECT_THAT(gate.localScale(), Near(Vec3(3))) << "the very last pose is shown before it stops";
}

TEST_F(Tracks, WithoutHoldOnlyTheClipItselfCounts)
{
    PlayableDirector& director = Direct(R"({ "type": "AnimationTrack", "hold": false, "clips": [
        { "start": 1, "clip": { "curves": { "position.y": 3 } } } ] })");
    // The track names no target, so it has to be bound before anything can move.
    director.Bind(*director.timeline()->FirstTrack<AnimationTrack>(), Find("Gate"));
    EXPECT_EQ(GateAt(0.5).y, 0);
    EXPECT_EQ(GateAt(1.5).y, 3);
    // A clip's end is no longer part of it, and the gate falls back to its own height.
    EXPECT_EQ(GateAt(2).y, 0);
}

TEST_F(Tracks, ActivationFollowsItsClips)
{
    PlayableDirector& director =
        Direct(R"({ "type": "ActivationTrack", "target": "gate", "clips": [{ "start": 1, "duration": 1 }] })");
    const Object& gate = Find("Gate");
    director.setWrapMode(DirectorWrapMode::Hold);
    director.Play();
    Step();
    // No clip covers time 0, so the gate is off from the first frame.
    EXPECT_FALSE(gate.isActiveSelf());
    StepSeconds(3);
    // The director is held at 2, the very end of the clip, and there the clip still counts.
    EXPECT_TRUE(gate.isActiveSelf());
    director.Stop();
    EXPECT_FALSE(gate.isActiveSelf());
}

TEST_F(Tracks, SoundFollowsThePlayHead)
{
    Write("Horn.wav", ToneFile(2));
    PlayableDirector& director =
        Direct(R"({ "type": "AudioTrack", "target": "gate", "clips": [{ "start": 1, "clip": "Horn" }] })");
    const AudioSource& source = Find("Gate").AddComponent<AudioSource>();
    // The clip brings its own length: 1 + 2 = 3.
    EXPECT_EQ(director.duration(), 3);
    // Evaluating at a time inside the clip must not start the sound.
    GateAt(1.5);
    EXPECT_FALSE(source.isPlaying());

    director.setTime(0);
    director.Play();
    StepSeconds(1.5f);
    EXPECT_NEAR(source.time(), 0.5, 0.05);
    director.Pause();
    StepSeconds(1);
    EXPECT_FALSE(source.isPlaying());
    director.Resume();
    Step();
    // The horn goes on from where the pause caught it, not from where the clock would be by now.
    EXPECT_NEAR(source.time(), 0.5, 0.05);
    // A seek carries the sound along: 2.5 on the timeline is 1.5 into the clip.
    director.setTime(2.5);
    Step();
    EXPECT_NEAR(source.time(), 1.5, 0.05);
    director.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Tracks, ATimelineMayDeactivateItsOwnDirector)
{
    // The gap between 0.1 and 1 switches off the director's own object. The second clip keeps the
    // timeline from being over by then, so it is the deactivation that ends playback.
    PlayableDirector& director =
        Direct(R"({ "type": "ActivationTrack", "target": ".", "clips": [{ "duration": 0.1 }, { "start": 1 }] })");
    director.Play();
    StepSeconds(0.5f);
    EXPECT_FALSE(director.object().isActiveSelf());
    EXPECT_FALSE(director.isPlaying());
}

}
}
