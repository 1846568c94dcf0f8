/*
 * Plays generated sounds through the engine and measures the recorded samples, or reads the audio
 * clock and a source's play position. A typical test loads a source from JSON, changes a setting
 * and calls Hear(), which steps the engine and measures the loudness on the left and right.
 * Listening therefore moves time on, and a sound that does not loop may run out if a test listens
 * too often. Levels are mostly compared with an earlier measurement, with a silence threshold or
 * with a floor of 0.02 that shows something is playing.
 */
#include "engine/data/Assets.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioSource.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

#include <thread>

namespace qel {
namespace {

// Not zero, because cancelled or faded samples may leave rounding residue. Audible sounds are
// expected above 0.02, which is 2000 times as much.
constexpr float kSilence = 1e-5f;

class Sound : public EngineTest {
protected:
    Sound()
    {
        Write("test/Tone.wav", ToneFile(1));
        Write("test/Whistle.wav", ToneFile(1, 8000));
        // Music hangs below Master, so their decibels add up: -6 alone is a factor of about 0.5,
        // and with Master at -20 it is 0.5 * 0.1 = 0.05.
        Write("test/Mixer", R"({ "type": "AudioMixer",
            "groups": [{ "name": "Master" }, { "name": "Music", "parent": "Master", "volume": -6 }],
            "exposed": { "Main": "Master.volume", "MusicVolume": "Music.volume" },
            "snapshots": { "Normal": {}, "Quiet": { "Master.volume": -20 } } })");
    }

    // Loads a further scene with one source in it. Earlier scenes stay, so repeated calls give
    // several sources that play together. The fields are JSON members and are pasted in after the
    // clip.
    AudioSource& Source(std::string_view fields = R"("loop": true)", std::string_view clip = "test/Tone")
    {
        const Scene& scene =
            Load(fmt::format(R"({{ "components": {{ "AudioSource": {{ "clip": "{}", {} }} }} }})", clip, fields));
        return *scene.holder().child(0).GetComponent<AudioSource>();
    }

    std::vector<float> Record(float seconds)
    {
        Audio::Get().StartRecording();
        // Drops what has gathered so far, so that the result covers just the steps below.
        Audio::Get().TakeRecording();
        StepSeconds(seconds);
        return Audio::Get().TakeRecording();
    }

    /// Once changes have settled.
    Loudness Hear()
    {
        // This tenth of a second is thrown away and the next quarter is measured, so a call takes
        // 0.35 s of playing time in all.
        Record(0.1f);
        return Loudness::Of(Record(0.25f));
    }
};

TEST_F(Sound, ComesFromWhereItsSourceIs)
{
    Load(R"({ "name": "Head", "components": { "AudioListener": {} } })");
    AudioSource& source = Source(R"("loop": true, "playOnEnable": true, "spatialBlend": 1, "maxDistance": 10)");
    source.transform().setPosition({-2, 0, 0});
    Loudness heard = Hear();
    // The margin of 1.3 asks for a clear lean to one side and leaves open how strong it is.
    EXPECT_GT(heard.left, 1.3f * heard.right);

    // The source stays at x = -2, but a head turned half round has it on its right.
    Find("Head").transform().setEulerAngles({0, 180, 0});
    heard = Hear();
    EXPECT_GT(heard.right, 1.3f * heard.left);

    // With no spatial blend the pan alone decides, so left wins although the head is still turned.
    source.spatialBlend = 0;
    source.stereoPan = -1;
    heard = Hear();
    EXPECT_GT(heard.left, 1.3f * heard.right);
}

TEST_F(Sound, FadesWithDistanceAndIsSilentPastItsRange)
{
    AudioSource& source = Source(R"("loop": true, "playOnEnable": true, "spatialBlend": 1, "minDistance": 2,
        "maxDistance": 10, "customRollOff": [[0, 1], [0.5, 0.1], [1, 0.1]])");
    const auto at = [&](float distance) {
        source.transform().setPosition({0, 0, distance});
        return Hear().both();
    };
    // The ratios belong to a distance of 6, halfway between 2 and 10: linear gives 1 - 4 / 8 =
    // 0.5, logarithmic gives 2 / 6 = 1 / 3, and the custom curve is flat at 0.1 from its middle
    // on.
    for (const auto& [rollOff, halfWay] :
         {std::pair(RollOff::Linear, 0.5f), {RollOff::Logarithmic, 1 / 3.f}, {RollOff::Custom, 0.1f}}) {
        source.rollOff = rollOff;
        const float full = at(1);
        EXPECT_GT(full, 0.02f);
        EXPECT_NEAR(at(6) / full, halfWay, 0.02f) << EnumName(rollOff);
        // Past the range even the custom curve, whose last key is 0.1, has to fall silent.
        EXPECT_LT(at(10.1f), kSilence) << EnumName(rollOff);
    }
}

TEST_F(Sound, TakesItsTimeUnheard)
{
    AudioSource& source = Source(R"("pitch": 2)");
    Time::setScale(0);
    source.PlayDelayed(0.5);
    // Of the 0.75 s, 0.5 go by in the delay. The other 0.25 s at pitch 2 move the play head by
    // 0.5, although game time stands still.
    StepSeconds(0.75f);
    EXPECT_NEAR(source.time(), 0.5, 1e-5);
    EXPECT_DOUBLE_EQ(Audio::clock(), Time::unscaledNow());

    source.Pause();
    StepSeconds(1);
    EXPECT_FALSE(source.isPlaying());
    source.Resume();
    Audio::setPaused(true);
    StepSeconds(1);
    EXPECT_NEAR(source.time(), 0.5, 1e-5);
    // The clock ran for 0.75 s and then for the second in which just the source was paused.
    // Pausing all audio stops the clock too.
    EXPECT_NEAR(Audio::clock(), 1.75, 1e-5);

    Audio::setPaused(false);
    // Half a second of the tone is left, which pitch 2 plays in 0.25 s, or 18 steps. So it is
    // still playing after 17 and over after 19.
    Step(17);
    EXPECT_TRUE(source.isPlaying());
    Step(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(Sound, StemsKeepTogetherToTheSample)
{
    // Each is the other upside down, so that only an exact overlap is silent.
    const auto hiss = [](double time) { return 0.25 * std::sin(3e4 * time * (1 + time)); };
    Write("test/Up.wav", WavFile(1, hiss));
    Write("test/Down.wav", WavFile(1, [&](double time) { return -hiss(time); }));
    AudioSource& up = Source(R"("loop": true)", "test/Up");
    AudioSource& down = Source(R"("loop": true)", "test/Down");
    Record(0.1f);

    // The start is no whole number of frames away (0.3217 * 72 is about 23.2), so rounding it to a
    // frame would show. The second delay is worked out later from the same start and is shorter by
    // the time recorded in between.
    const double start = Audio::clock() + 0.3217;
    up.PlayDelayed(start - Audio::clock());
    EXPECT_LT(Loudness::Of(Record(0.1f)).both(), kSilence);
    down.PlayDelayed(start - Audio::clock());
    Audio::setPaused(true);
    Step(5);
    Audio::setPaused(false);
    // Two seconds take in the common start and at least one seam of the one-second loops.
    EXPECT_LT(Loudness::Of(Record(2)).both(), kSilence);

    // Proves that the silence came from two sounds cancelling out, not from nothing being played.
    down.mute = true;
    EXPECT_GT(Hear().both(), 0.02f);
}

TEST_F(Sound, PlaysFromTheTimeThatIsSet)
{
    Write("test/Late.wav", WavFile(4, [](double time) { return time > 3 ? 0.25 * std::sin(3000 * time) : 0; }));
    AudioSource& source = Source(R"("playOnEnable": true)", "test/Late");
    EXPECT_LT(Hear().both(), kSilence);
    // The file is silent for its first 3 s. The two audible stretches that follow take 0.35 s
    // each, which ends at 3.7 and so before the file does.
    source.setTime(3);
    EXPECT_GT(Hear().both(), 0.02f);
    source.Pause();
    EXPECT_LT(Hear().both(), kSilence);
    source.Resume();
    EXPECT_GT(Hear().both(), 0.02f);
    source.object().SetActive(false);
    EXPECT_LT(Hear().both(), kSilence);
}

TEST_F(Sound, PassesThroughTheMixerAndTheListener)
{
    AudioSource& source = Source();
    source.Play();
    const float full = Hear().both();
    const auto mixer = Assets::Load<AudioMixer>("test/Mixer");
    source.output = MixerGroup(mixer, "Music");
    EXPECT_NEAR(Hear().both() / full, 0.5f, 0.01f);

    MixerSnapshot(mixer, "Quiet").TransitionTo(2);
    StepSeconds(1);
    // Snapshots blend in decibels: halfway from 0 to -20 is -10.
    EXPECT_NEAR(*mixer->GetFloat("Main"), -10, 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(Hear().both() / full, 0.05f, 0.002f);

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", 0));
    EXPECT_FALSE(mixer->SetFloat("Loudness", 0));
    // Music was set to 0 and Master returns to 0 at once, which leaves the overall volume of 0.25
    // as the one factor.
    MixerSnapshot(mixer, "Normal").TransitionTo(0);
    Audio::setVolume(0.25f);
    EXPECT_NEAR(Hear().both() / full, 0.25f, 0.01f);

    mixer->SetFloat("Main", -80);
    // The bottom of the scale is exact silence, where -80 dB taken literally would leave a
    // ten-thousandth.
    EXPECT_EQ(Hear().both(), 0);
    EXPECT_TRUE(mixer->ClearFloat("Main"));
    EXPECT_FALSE(mixer->ClearFloat("Loudness"));
    EXPECT_NEAR(Hear().both() / full, 0.25f, 0.01f) << "the snapshot has it again";
}

TEST_F(Sound, EffectsAreHeardUnlessBypassed)
{
    Load(R"({ "components": { "AudioListener": { "treble": -30 } } })");
    AudioSource& source = Source(R"("loop": true, "playOnEnable": true, "treble": -30)", "test/Whistle");
    const float underBoth = Hear().both();
    source.bypassEffects = true;
    const float underOne = Hear().both();
    source.bypassListenerEffects = true;
    EXPECT_GT(Hear().both(), 3 * underOne);
    EXPECT_GT(underOne, 3 * underBoth);

    Load(R"({ "components": { "ReverbZone": { "level": 1, "decayTime": 3 } } })");
    // The bypassed round comes first, because the other leaves a reverb tail that would be heard
    // in the next one.
    for (const bool bypass : {true, false}) {
        source.Stop();
        source.bypassReverbZones = bypass;
        source.clip = Assets::Load<AudioClip>("test/Tone");
        source.Play();
        Hear();
        source.Stop();
        // The source has stopped, so whatever is heard now is the tail. It is measured 0.1 to 0.35
        // s after the stop, well within a decay of 3 s.
        EXPECT_EQ(Hear().both() < kSilence, bypass);
    }
}

TEST_F(Sound, AnImportantSoundTakesAVoiceFromALesserOne)
{
    Write("test/Nothing.wav", WavFile(1, [](double) { return 0.0; }));
    // These silent loops use up the voices without adding to what is heard. A lower priority
    // number is more important, so 200 loses to them and 0 wins.
    for (int i = 0; i < 70; ++i)
        Source(R"("loop": true, "playOnEnable": true)", "test/Nothing");
    AudioSource& source = Source(R"("loop": true, "playOnEnable": true, "priority": 200)");
    EXPECT_LT(Hear().both(), kSilence);
    EXPECT_TRUE(source.isPlaying());
    source.priority = 0;
    EXPECT_GT(Hear().both(), 0.02f);
}

TEST_F(Sound, PlayingAllocatesNothing)
{
    engine();
    Audio::Get().StartRecording();
    AudioSource& source = Source(R"("output": "test/Mixer:Music")");
    EXPECT_EQ(CountAllocations([&] { source.Play(); }), 0);

    Quit();
    AudioSource& unheard = Source();
    // Takes the first frame of the new scene out of the count.
    Step();
    const auto playAWhile = [&] {
        unheard.Play();
        Step(100);
    };
    EXPECT_EQ(CountAllocations(playAWhile), 0);
}

TEST_F(Sound, ADeviceDrivesTheClockAndAMissingOneIsSurvived)
{
    for (const char* driver : {"dummy", "missing"}) {
        // Set before the device is opened, since SDL picks its driver then. Quit() at the end of
        // the round lets the next one start with the other driver.
        setenv("SDL_AUDIODRIVER", driver, true);
        engine();
        Audio::Get().OpenDevice();
        EXPECT_EQ(WasLogged("There will be no sound"), driver == std::string("missing"));
        AudioSource& source = Source(R"("playOnEnable": true, "pitch": 10)");
        const auto hasEnded = [&] {
            // A device plays in real time, so the steps must not rush ahead of it. At pitch 10 the
            // one-second tone needs about 0.1 s.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return !source.isPlaying();
        };
        EXPECT_TRUE(StepUntil(hasEnded, 100));
        EXPECT_GE(Audio::clock(), 0.1);
        Quit();
    }
    // The variable belongs to the whole process and would otherwise reach later tests.
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(Sound, BadContentIsNamed)
{
    Write("test/Cut.wav", ToneFile(1).substr(0, 5000));
    // The first four letters mark it as an Ogg file, so the complaint is about its length and not
    // about its kind.
    Write("test/Short.ogg", "OggS, and no more than that");
    Write("test/Foreign.ogg", "<html></html>");
    // Groups are listed parents first, which a group that names itself as parent cannot satisfy.
    Write("test/Ring", R"({ "type": "AudioMixer", "groups": [{ "name": "A", "parent": "A" }] })");
    for (const auto& [field, problem] : {
             std::pair(R"("clip": "test/Missing")", "there is no AudioClip \"test/Missing\""),
             {R"("clip": "test/Cut")", "test/Cut.wav: this sound is cut short"},
             {R"("clip": "test/Short")", "test/Short.ogg: this sound is cut short"},
             {R"("clip": "test/Foreign")", "test/Foreign.ogg: this is neither"},
             {R"("output": "test/Mixer:Voices")", "no group \"Voices\""},
             {R"("output": "test/Ring:A")", "must come after its parent"},
         })
        EXPECT_THAT(LoadError(fmt::format(R"({{ "components": {{ "AudioSource": {{ {} }} }} }})", field)),
                    HasSubstr(problem));
}

TEST_F(Sound, SettingsThatAreNoNumbersDoNoHarm)
{
    AudioSource& source = Source();
    source.volume = source.pitch = source.stereoPan = source.spatialBlend = source.treble = std::nanf("");
    source.setTime(std::nan(""));
    source.PlayDelayed(std::nan(""));
    // Also fails if a NaN reaches the output, since NaN equals nothing.
    EXPECT_EQ(Hear().both(), 0);
}

}
}
