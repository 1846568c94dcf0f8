/*
 * Plays short generated tones through emitters, controls, impacts, ambience and mixer snapshots,
 * and checks when and how they sound. The fixture writes its bank while it is constructed, and
 * Start loads the sound system with that bank ahead of the objects a test describes. A test then
 * moves something, steps the simulated time and counts the channels that carry a name, or looks up
 * the object that holds a plain clip. A bank tone lasts one second, so the time between two checks
 * decides whether an earlier sound still counts.
 */
#include "engine/data/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/SoundEffectSystem.h"
#include "game/audio/world/AudioTrigger.h"
#include "game/audio/world/SoundEffectEmitter.h"
#include "support/Sounds.h"
#include "support/ToolkitTest.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

/// The player, with a bank of one-second sounds and something to play plain clips.
class WorldSounds : public ToolkitTest {
protected:
    WorldSounds()
    {
        Write("test/Tone.wav", ToneFile(1));
        std::string entries;
        for (const char* name : {"Step", "Max", "MaxLeave", "Min", "MinLeave", "Start", "Stop", "Once"})
            entries += fmt::format(R"({{ "_soundName": "{}", "_sound": {{ "_clip": ["test/Tone"] }} }},)", name);
        // Every generated entry ends in a comma, so Hum has to come last to close the list. It
        // alone loops, which lets a test tell a sound that was stopped from one that ran out.
        Write(
            "test/Bank",
            R"({ "type": "SoundEffectGroupData", "_defaultSourceTemplate": { "_spacialBlend": 1 }, "_dictionary": [)" +
                entries + R"({ "_soundName": "Hum", "_sound": { "_clip": ["test/Tone"], "_loop": true } }] })");
    }

    void Start(std::string_view objects, int channels = 24)
    {
        ToolkitTest::Start(fmt::format(R"({{ "template": "common/audio/SoundEffects",
            "components": {{ "SoundEffectSystem": {{ "_soundEffectGroup": ["test/Bank"], "_maxChannels": {} }} }} }},)",
                                       channels) +
                           R"({ "name": "Clips", "components": { "AudioTrigger": {} } },)" + std::string(objects));
    }

    /// Of the channels that play it now.
    static int Playing(std::string_view name)
    {
        int count = 0;
        for (const Ref<SoundChannel>& channel : SoundEffectSystem::instance()->channelList())
            count += channel->isPlaying() && channel->sound()->_name.value() == name;
        return count;
    }

    /// What AudioTrigger plays now, if anything.
    static const AudioSource* TempAudio()
    {
        const Object* holder = FindObject("TempAudio");
        return holder ? holder->GetComponent<AudioSource>() : nullptr;
    }

    // Measures from the head, not from the play area, and then waits slightly longer than
    // WAIT_TIME, so that an emitter has checked its distance at the new place before the test
    // looks.
    void PlaceAhead(std::string_view path, float metres)
    {
        const Vec3 head = PlayerRig::headset()->position();
        Find(path).transform().setPosition(head + kForward * metres);
        StepSeconds(SoundEffectEmitter::WAIT_TIME + 0.05f);
    }
};

TEST_F(WorldSounds, AnEmitterPlaysWithinItsRangeAndStopsALittleBeyond)
{
    Start(
        R"({ "name": "Hum", "position": [0, 0, 30], "components": { "SoundEffectEmitter": { "_soundEffectName": "Hum" } } },
             { "name": "Bell", "position": [0, 0, 30], "components": { "SoundEffectEmitter": { "_soundEffectName": "Once" } } })");
    auto& hum = Find<SoundEffectEmitter>("Hum");
    // The order matters, because the answer depends on whether Hum was already playing. From
    // silence 10.2 is too far and 9.9 is near enough; once playing it holds at 10.45 and stops at
    // 10.55.
    for (const auto& [metres, playing] :
         {std::pair(10.2f, false), {9.9f, true}, {10.45f, true}, {10.55f, false}, {9.9f, true}}) {
        PlaceAhead("Hum", metres);
        EXPECT_EQ(hum.isPlaying(), playing) << metres;
        EXPECT_EQ(Playing("Hum"), int(playing)) << metres;
    }

    // Disabled, it stops its loop, and enabled again it starts at once and goes on checking.
    hum.setEnabled(false);
    Step();
    EXPECT_EQ(Playing("Hum"), 0);
    hum.setEnabled(true);
    // No step comes between enabling and this count, so the sound must start within setEnabled
    // itself.
    EXPECT_EQ(Playing("Hum"), 1);
    PlaceAhead("Hum", 11);
    EXPECT_EQ(Playing("Hum"), 0);

    // A sound that does not loop is left to ring.
    PlaceAhead("Bell", 2);
    EXPECT_EQ(Playing("Once"), 1);
    Find<SoundEffectEmitter>("Bell").setEnabled(false);
    Step();
    EXPECT_EQ(Playing("Once"), 1);
}

TEST_F(WorldSounds, AnEmitterBesideParticlesPlaysAgainAtEachOfTheirLoops)
{
    Start(R"({ "name": "Fountain", "position": [0, 0, 30], "components": {
                 "ParticleSystem": { "duration": 2, "loop": true, "playOnEnable": true },
                 "SoundEffectEmitter": { "_soundEffectName": "Once" }, "ParticleEffectSoundTrigger": {} } })");
    const auto& particles = Find<ParticleSystem>("Fountain");
    PlaceAhead("Fountain", 2);
    // Near the end of the two-second loop the one-second tone has run out although the emitter is
    // still in range, so a sound heard later must have been started anew.
    ASSERT_TRUE(StepUntil([&] { return particles.time() > 1.8f; }));
    EXPECT_EQ(Playing("Once"), 0) << "the first has ended";
    ASSERT_TRUE(StepUntil([&] { return particles.time() < 1; }));
    EXPECT_EQ(Playing("Once"), 1) << "the particles' loop starts it again";
}

TEST_F(WorldSounds, AnEmitterLeavesAloneTheSoundThatHasTakenOverItsChannel)
{
    // With a single channel, Hum can play only on the one that Bell used before.
    Start(
        R"({ "name": "Bell", "position": [0, 0, 30], "components": { "SoundEffectEmitter": { "_soundEffectName": "Once" } } },
             { "name": "Engine", "position": [0, 0, 30] })",
        1);
    PlaceAhead("Bell", 2);
    EXPECT_EQ(Playing("Once"), 1);
    StepSeconds(1.1f);
    SoundEffect("Hum").Play(Find("Engine").transform());
    // Leaving the range, returning and being disabled are three moments at which Bell might stop
    // the channel it played on. Hum must still be there after the last.
    PlaceAhead("Bell", 12);
    EXPECT_FALSE(Find<SoundEffectEmitter>("Bell").isPlaying());
    PlaceAhead("Bell", 2);
    Find<SoundEffectEmitter>("Bell").setEnabled(false);
    Step();
    EXPECT_EQ(Playing("Hum"), 1);
}

TEST_F(WorldSounds, AControlSoundsItsStepsLimitsAndMovement)
{
    Start(R"({ "name": "Lever", "position": [0, 1, 0.6], "components": {
        "DRELK_ArtificialRotator": { "axis": "X", "limits": [0, 90] },
        "ControllableAudio": { "_stepSize": 10, "_changedSoundEffectName": "Step",
            "_maximumLimitEnterEffectName": "Max", "_maximumLimitLeaveEffectName": "MaxLeave",
            "_minimumLimitEnterEffectName": "Min", "_minimumLimitLeaveEffectName": "MinLeave",
            "_movementTheshold": 5, "_startMovementEffectName": "Start", "_stopMovementEffectName": "Stop" } } })");
    auto& lever = Find<DRELK_ArtificialRotator>("Lever");

    // It settles at its lower limit without a sound.
    EXPECT_EQ(Playing("Min"), 0);
    EXPECT_EQ(Playing("Start"), 0);

    // One value and one step per call, so a Step without a turn is a frame in which the lever
    // stands still. The turns are quick beside a one-second tone, so the counts below add up.
    const auto turnTo = [&](float degrees) {
        lever.SetValue(degrees);
        Step();
    };
    // Five degrees leaves the lower limit at 0 and starts the movement, yet falls short of the
    // first ten-degree step.
    turnTo(5);
    EXPECT_EQ(Playing("MinLeave"), 1);
    EXPECT_EQ(Playing("Start"), 1);
    EXPECT_EQ(Playing("Step"), 0);
    // A turn sounds once when it ends in another band of ten degrees, however many it crosses: 5
    // to 29 gives one, 29 to 31 gives the second, and 31 to 39 stays within its band.
    turnTo(29);
    turnTo(31);
    EXPECT_EQ(Playing("Step"), 2);
    turnTo(39);
    EXPECT_EQ(Playing("Step"), 2);
    EXPECT_EQ(Playing("Stop"), 0);
    Step();
    EXPECT_EQ(Playing("Stop"), 1);

    // The lever had come to rest, so this turn also begins a new movement and brings the second
    // Start.
    turnTo(90);
    EXPECT_EQ(Playing("Max"), 1);
    turnTo(60);
    EXPECT_EQ(Playing("MaxLeave"), 1);
    EXPECT_EQ(Playing("Start"), 2);  // The first still rings.
}

TEST_F(WorldSounds, AControlWithNoStepSizeReportsItOnceAndStaysQuiet)
{
    Start(R"({ "name": "Lever", "position": [0, 1, 0.6], "components": {
        "DRELK_ArtificialRotator": { "axis": "X", "limits": [0, 90] }, "ControllableAudio": { "_changedSoundEffectName": "Step" } } })");
    for (const float degrees : {20.f, 40.f, 60.f}) {
        Find<DRELK_ArtificialRotator>("Lever").SetValue(degrees);
        Step();
    }
    EXPECT_EQ(Playing("Step"), 0);
    // Three turns, one report: after the first complaint the component keeps silent.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no step size")));
}

TEST_F(WorldSounds, AnImpactIsPitchedByTheSpeedOfThePropWithinItsRange)
{
    Write("test/Knock.wav", ToneFile(0.3));
    // A speed of 1.2 passes straight into the pitch, while 3 yields the plain pitch of 1.
    for (const auto& [speed, pitch] : {std::pair(1.2f, 1.2f), {3.f, 1.f}}) {
        Start(R"({ "name": "Coin", "template": "test/Prop", "position": [0, 0.06, 2],
            "components": { "RigidBody": { "gravity": false }, "coin": { "coinCollision": ["test/Knock"] } } })");
        Find<RigidBody>("Coin").setVelocity(-kUp * speed);
        ASSERT_TRUE(StepUntil([&] { return TempAudio() != nullptr; }, 1)) << speed;
        const AudioSource& knock = *TempAudio();
        EXPECT_NEAR(knock.pitch, pitch, 0.02f) << speed;
        EXPECT_EQ(knock.maxDistance, 8);
        // The knock lasts 0.3 seconds, so after 0.4 its temporary object must have gone.
        StepSeconds(0.4f);
        EXPECT_EQ(FindObject("TempAudio"), nullptr);
        Quit();
    }
}

TEST_F(WorldSounds, AmbienceComesFromBelowAndToTheLeftOfTheCamera)
{
    Write("test/Gull.wav", ToneFile(0.5));
    Start(R"({ "name": "Ambience", "components": { "RandomAudio": { "randomSounds": ["test/Gull"] } } })");
    const AudioSource* gull = TempAudio();
    ASSERT_NE(gull, nullptr);
    const Vec3 offset = gull->transform().position() - PlayerRig::headset()->position();
    EXPECT_THAT(offset.x, testing::AllOf(testing::Ge(-6.f), testing::Le(-3.f)));
    EXPECT_THAT(offset.y, testing::AllOf(testing::Ge(-6.f), testing::Le(-3.f)));
    EXPECT_NEAR(offset.z, 0, 1e-3f);
}

TEST_F(WorldSounds, AScenesSnapshotMovesTheMixer)
{
    Write("test/Mixer",
          R"({ "type": "AudioMixer", "groups": [{ "name": "Master" }], "exposed": { "Level": "Master.volume" },
        "snapshots": { "Normal": {}, "Hushed": { "Master.volume": -20 } } })");
    Start(
        R"({ "name": "Waking", "components": { "IntroSnapshotFadeIn": { "wakingUp": "test/Mixer:Hushed", "timer": 2 } } })");
    // Loads the mixer by the path that the component names, and so relies on both getting one
    // shared mixer.
    const auto level = [] { return *Assets::Load<AudioMixer>("test/Mixer")->GetFloat("Level"); };
    // The fade is even: 20 down in 2 seconds is 10 a second. Start has already used up some of it,
    // about 0.3 seconds for a level near -3, and 0.7 more make -10.
    EXPECT_LT(level(), -1);
    EXPECT_GT(level(), -6);
    StepSeconds(0.7f);
    EXPECT_NEAR(level(), -10, 1);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(level(), -20);

    Load(
        R"({ "name": "Entering", "components": { "KorvelSnapshotFadeOut": { "enterKorvel": "test/Mixer:Normal" } } })");
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(level(), 0);
}

}
}
