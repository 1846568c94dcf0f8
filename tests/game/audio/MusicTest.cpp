#include "engine/sound/Audio.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/music/AudioSourceHelper.h"
#include "game/audio/music/MusicSystem.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

namespace qel {
namespace {

double Tone(double time, double sign)
{
    return sign * 0.3 * std::sin(2 * std::numbers::pi * 200 * time);
}

/// "Loop" has two parts that cancel each other out while they are in step, and a third that is alone.
/// "Hit" is a sting, and "Opening" a loop with an intro.
class Music : public EngineTest {
protected:
    Music()
    {
        Write("test/Up.wav", WavFile(2, [](double t) { return Tone(t, 1); }));
        Write("test/Down.wav", WavFile(2, [](double t) { return Tone(t, -1); }));
        Write("test/Sting.wav", ToneFile(1, 660));
        Write("test/Intro.wav", ToneFile(3, 330));
        Write("test/Music", R"({ "type": "MusicTrackGroupData", "_track": [
            { "_name": "Loop", "_variant": [
                { "_name": "Main", "_part": [{ "_name": "Up", "_clip": "test/Up" }, { "_name": "Down", "_clip": "test/Down" },
                    { "_name": "Solo", "_clip": "test/Up", "_defaultEnabled": false }] },
                { "_name": "Still", "_bpm": 0, "_part": [{ "_name": "Up", "_clip": "test/Up" }] }] },
            { "_name": "Hit", "_isSting": true, "_variant": [{ "_name": "Once", "_intro": "test/Sting" }] },
            { "_name": "Opening", "_variant": [{ "_name": "Main", "_intro": "test/Intro", "_part": [
                { "_name": "Up", "_clip": "test/Up" }, { "_name": "Down", "_clip": "test/Down" }] }] }] })");
    }

    MusicSystem& Start()
    {
        Load(R"({ "name": "Music", "components": { "MusicSystem": { "_musicData": "test/Music",
            "_sourceTemplate": { "name": "Source", "components": { "AudioSource": {}, "AudioSourceHelper": {} } } } } })");
        Step();
        return *MusicSystem::instance();
    }

    /// The first moment on the audio clock at which the recording is not silent, or -1.
    static double Onset(const std::vector<float>& recording, double from)
    {
        const auto loud = std::ranges::find_if(recording, [](float sample) { return std::abs(sample) > 1e-3f; });
        if (loud == recording.end())
            return -1;
        const auto frame = (loud - recording.begin()) / 2;  // of two interleaved channels
        return from + double(frame) / Audio::kSampleRate;
    }

    int PlayersNamed(std::string_view name)
    {
        int count = 0;
        for (const Object& player : Find("Music").children())
            count += player.name() == name;
        return count;
    }

    /// Of the stretch from `from` to `to` seconds into the recording.
    static float LoudnessBetween(const std::vector<float>& recording, double from, double to)
    {
        const auto first = size_t(2 * std::llround(from * Audio::kSampleRate));
        const auto last = std::min(recording.size(), size_t(2 * std::llround(to * Audio::kSampleRate)));
        return Loudness::Of({recording.begin() + long(first), recording.begin() + long(last)}).both();
    }

    static float VolumeOf(const Object& source) { return source.GetComponent<AudioSourceHelper>()->volume(); }
};

TEST_F(Music, AStingStartsOnTheNextBarAndTheStemsStayTogether)
{
    MusicSystem& music = Start();
    Audio::Get().StartRecording();
    const double recorded = Audio::clock();
    music.Play("Loop", "Main", 0);
    StepSeconds(2.7f);
    music.Play("Hit", "Once", 0);
    EXPECT_EQ(PlayersNamed("Sting"), 1);
    StepSeconds(4.3f);
    std::vector<float> heard = Audio::Get().TakeRecording();

    // A bar at 120 beats a minute in four is two seconds, on a grid from the clock's start. The mixer's filters add a
    // little over a millisecond, far less than a frame. The two stems of the loop cancel each other out for as long
    // as they keep in step, through the sting and after.
    EXPECT_NEAR(Onset(heard, recorded), 4, 2e-3);
    EXPECT_GT(LoudnessBetween(heard, 4.2 - recorded, 4.8 - recorded), 0.05f);
    EXPECT_LT(LoudnessBetween(heard, 5.1 - recorded, 7 - recorded), 1e-4f);

    // Once the sting has ended, the loop has come back in.
    EXPECT_EQ(PlayersNamed("Sting"), 0);
    EXPECT_FLOAT_EQ(VolumeOf(Find("Loop/Part0")), 1);
    EXPECT_FLOAT_EQ(VolumeOf(Find("Loop/Part2")), 0);
    music.currentPlayer()->FadeInPart("Nothing,Solo", 1);
    StepSeconds(1.2f);
    heard = Audio::Get().TakeRecording();
    EXPECT_FLOAT_EQ(VolumeOf(Find("Loop/Part2")), 1);
    EXPECT_GT(LoudnessBetween(heard, 1, 1.2), 0.05f);
}

TEST_F(Music, AnIntroComesFirstAndItsPartsFollowAtFullVolume)
{
    MusicSystem& music = Start();
    music.Play("Opening", "Main", 2);
    Step(2);
    const AudioSource& part = *Find("Loop/Part0").GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(VolumeOf(Find("Loop/Part0")), 1);
    EXPECT_FLOAT_EQ(VolumeOf(Find("Loop/Intro")), 1);
    StepSeconds(2.9f);
    EXPECT_EQ(part.time(), 0);
    StepSeconds(0.2f);
    EXPECT_GT(part.time(), 0);
    EXPECT_TRUE(part.isPlaying());
}

TEST_F(Music, ALoopAskedForDuringAStingWaitsForItsEnd)
{
    MusicSystem& music = Start();
    music.Play("Opening", "Main", 0);
    music.Play("Hit", "Once", 0);
    music.Play("Loop", "Still", 3);
    music.Play("Loop", "Main", 3);
    Step();
    EXPECT_EQ(music.currentPlayer()->currentVariant()->_name, "Main");
    EXPECT_NE(music.currentPlayer()->currentVariant(), &music.musicData()->GetTrack("Loop")->_variant[0]);

    // The sting waits for the loop's bar at two seconds, and lasts one.
    StepSeconds(2.9f);
    EXPECT_NE(music.currentPlayer()->currentVariant(), &music.musicData()->GetTrack("Loop")->_variant[0]);
    StepSeconds(0.2f);
    EXPECT_EQ(music.currentPlayer()->currentVariant(), &music.musicData()->GetTrack("Loop")->_variant[0]);
    Step();
    EXPECT_EQ(PlayersNamed("Loop"), 1);
    EXPECT_EQ(PlayersNamed("Sting"), 0);

    music.Reset();
    Step();
    EXPECT_EQ(music.currentPlayer(), nullptr);
    EXPECT_EQ(Find("Music").childCount(), 0);
}

TEST_F(Music, WhatIsMissingOrMakesNoBarIsReportedAndPlaysSafely)
{
    MusicSystem& music = Start();
    music.Play("Nowhere", "Main", 1);
    music.Play("Loop", "Missing", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find track named 'Nowhere'"),
                                          HasSubstr("Can't find music variant Missing!")));
    EXPECT_EQ(PlayersNamed("Loop"), 1);
    music.currentPlayer()->FadeInPart("Up", 1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("On track Loop someone is looking for a variant that does not exist. ")));

    // A loop with no tempo has no bars, so a sting over it starts at once; fades of no time are done in a frame,
    // even while time stands still.
    music.Play("Loop", "Still", 0);
    Step();
    music.Play("Hit", "Once", 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Variant Still has no bar")));
    Time::setScale(0);
    music.currentPlayer()->FadeOutPart("Up", 0);
    Step(2);
    Time::setScale(1);
    Step();
    EXPECT_EQ(VolumeOf(Find("Loop/Part0")), 0);
    EXPECT_TRUE(Find("Sting/Intro").GetComponent<AudioSource>()->isPlaying());
    EXPECT_GT(Find("Sting/Intro").GetComponent<AudioSource>()->time(), 0);
}

}
}
