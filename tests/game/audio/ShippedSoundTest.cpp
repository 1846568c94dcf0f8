/*
 * Checks the sounds and music that come with the game, partly by measuring the clips' samples and
 * partly by running levels and listening to the mix. Most tests boot the game, travel between
 * levels and step time on, then look at the music players, the sound channels or the mixer. Steps
 * and Peak measure single clips, while a recording shows what all sounds add up to. Several tests
 * look at what a level leaves behind, so the order of Boot, Travel and StepSeconds is part of what
 * they check.
 */
#include "engine/data/Assets.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioMixer.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/audio/SoundEffectGroupData.h"
#include "game/audio/SoundEffectSystem.h"
#include "game/audio/music/MusicSystem.h"
#include "game/core/state/GameState.h"
#include "support/GameTest.h"
#include "support/Sounds.h"

namespace qel {
namespace {

using Track = MusicTrackGroupData::Track;

class ShippedSound : public GameTest {};

/// The largest step between neighbouring samples, within the clip and across its seam, in 0..2.
std::pair<float, float> Steps(const AudioClip& clip)
{
    // The clip must have at least one sample, for front and back below.
    const std::vector<int16_t> samples = clip.ReadSamples();
    float within = 0;
    // The subtraction is done in int, so even the step from -32768 to 32767 does not overflow. It
    // comes to 65535 / 32768, just under 2.
    for (size_t i = 1; i < samples.size(); ++i)
        within = std::max(within, std::abs(float(samples[i] - samples[i - 1])) / 32768);
    return {within, std::abs(float(samples.front() - samples.back())) / 32768};
}

float Peak(const AudioClip& clip)
{
    int peak = 0;
    // Widened to int, -32768 has a positive counterpart and gives a peak of exactly 1.
    for (const int16_t sample : clip.ReadSamples())
        peak = std::max(peak, std::abs(int(sample)));
    return float(peak) / 32768;
}

TEST_F(ShippedSound, TheMusicsStemsLoopWithoutASeamAndLastWholeBars)
{
    Boot();
    const auto& music = *Assets::Load<MusicTrackGroupData>("common/audio/Music");
    for (const char* name : {"Frontend", "Harbour", "Pumphouse", "Discovery"})
        ASSERT_NE(music.GetTrack(name), nullptr) << name;
    EXPECT_TRUE(music.GetTrack("Discovery")->_isSting);

    for (const Track& track : music._track)
        for (const auto& variant : track._variant) {
            // An intro is not held to whole bars or a smooth seam as the parts are, only to the
            // same peak.
            if (variant._intro) {
                EXPECT_LT(Peak(*variant._intro), 0.5f) << track._name;
            }
            for (const auto& part : variant._part) {
                // With bars of 2 s, a part of 16 s gives 8. The tolerance is a fraction of a bar,
                // which for such a bar is two samples.
                const double bars = part._clip->length() / variant.barLength();
                EXPECT_NEAR(bars, std::round(bars), 1.0 / Audio::kSampleRate) << track._name << " " << part._name;
                const auto [within, seam] = Steps(*part._clip);
                // A jump from the last sample to the first is heard as a click when it stands out
                // from the clip's own steps, so the largest of those is the limit.
                EXPECT_LE(seam, within) << track._name << " " << part._name;
                EXPECT_LT(Peak(*part._clip), 0.5f) << track._name << " " << part._name;
            }
        }
    // These sounds loop too but keep no beat, so only their seam matters.
    for (const char* ambience : {"Surf", "Wind", "Machinery", "Sea"}) {
        const auto [within, seam] = Steps(*Assets::Load<AudioClip>(fmt::format("common/audio/sounds/{}", ambience)));
        EXPECT_LE(seam, within) << ambience;
    }
}

TEST_F(ShippedSound, SoundsOfOneChannelClassShareOneLimit)
{
    Launch();
    const auto& bank = *Assets::Load<SoundEffectGroupData>("common/audio/Bank");
    std::map<std::string, const SoundEffectChannelClassData*, std::less<>> classes;
    for (const auto& [name, sound] : bank._dictionary)
        if (const ChannelClassPtr& channelClass = sound._channelClass) {
            // try_emplace keeps the first object met under a name, and the comparison is by
            // address. A second class object of the same name fails here even if its contents are
            // equal.
            EXPECT_EQ(classes.try_emplace(channelClass->name(), channelClass.get()).first->second, channelClass.get())
                << name.value();
        }
    // Without this the test would pass on a bank in which no sound has a class.
    EXPECT_FALSE(classes.empty());
}

TEST_F(ShippedSound, EachPlaceHasItsMusicAndNothingClips)
{
    Boot();
    Audio::Get().StartRecording();
    for (const auto& [level, track] : {std::pair("", "Frontend"), {"Harbour", "Harbour"}, {"Pumphouse", "Pumphouse"}}) {
        // The empty name stands for the title, where Boot has already led.
        if (*level)
            Travel(level);
        StepSeconds(12);
        const MusicPlayer* loop = MusicSystem::instance()->currentPlayer();
        ASSERT_NE(loop, nullptr) << track;
        EXPECT_EQ(loop->currentVariant(), &MusicSystem::instance()->musicData()->GetTrack(track)->_variant[0]);
        // The player belongs to the music system's scene and not to the level's.
        EXPECT_EQ(loop->object().scene(), MusicSystem::instance()->object().scene());

        // Each take begins where the last one ended, so this one includes the journey to the level
        // as well as the twelve seconds there.
        const std::vector<float> heard = Audio::Get().TakeRecording();
        // With a projection, max still returns the element itself. A peak of -0.8 comes back
        // negative, hence the second abs below.
        const float peak = std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); });
        EXPECT_LT(std::abs(peak), 0.9f) << track;
        EXPECT_GT(Loudness::Of(heard).both(), 0.01f) << track;
    }
}

TEST_F(ShippedSound, ALevelWithoutMusicOfItsOwnIsQuietHoweverThePlayerComesToIt)
{
    // Counts each child that has a player, current or not, so a loop that is still fading out
    // would show up too.
    const auto players = [] {
        int count = 0;
        for (const Object& child : MusicSystem::instance()->object().children())
            count += child.GetComponent<MusicPlayer>() != nullptr;
        return count;
    };
    Boot();
    StepSeconds(2);
    ASSERT_EQ(players(), 1) << "the title has its music";
    // Continued from the title, and reached from the level before it.
    for (const char* from : {"", "Pumphouse"}) {
        SCOPED_TRACE(from);
        // The first round goes straight from the title. The second starts in Foundry, where the
        // first ended, and goes by way of Pumphouse so that there is music to be silenced.
        if (*from) {
            Travel(from);
            StepSeconds(2);
            ASSERT_EQ(players(), 1);
        }
        Travel("Foundry");
        StepSeconds(2);
        EXPECT_EQ(players(), 0);
    }
}

TEST_F(ShippedSound, TheTideBellIsGreetedWithASting)
{
    Boot("Harbour");
    const auto stings = [] {
        int count = 0;
        for (const Object& player : MusicSystem::instance()->object().children())
            count += player.name() == "Sting";
        return count;
    };
    StepSeconds(2);
    EXPECT_EQ(stings(), 0);
    // Setting this value is all the test does; the game itself has to answer it with the sting.
    GameState::instance()->Set("TideBellRung", Value(true));
    StepSeconds(1.2f);
    EXPECT_EQ(stings(), 1);
    // The loop remains the current player while the sting is there.
    EXPECT_NE(MusicSystem::instance()->currentPlayer(), nullptr);
}

TEST_F(ShippedSound, ALoopThatALevelLeftPlayingEndsWithTheLevel)
{
    // The bundle has to be written before Boot opens it. Its timeline only starts the sound and
    // has nothing to stop it, so the end of the level must.
    ShipBundle("Hall", R"({ "name": "Script", "components": { "PlayableDirector": { "playOnEnable": true,
        "wrapMode": "Hold", "timeline": { "type": "TimelineAsset", "duration": 1, "tracks": [{
            "type": "FlowControlTrack", "name": "Effects", "clips": [{ "type": "SoundEffectAsset", "start": 0,
                "duration": 0.1, "_audioSource": "./Glass", "_soundEffectName": "GlassSings" }] }] } } },
        "children": [{ "name": "Glass", "position": [0, 1, 1] }] })");
    const auto singing = [] {
        return std::ranges::count_if(SoundEffectSystem::instance()->channelList(),
                                     [](const Ref<SoundChannel>& channel) {
                                         // isPlaying is asked first, so sound() is followed only
                                         // for a channel in use.
                                         return channel->isPlaying() && channel->sound()->_name.value() == "GlassSings";
                                     });
    };
    Boot("Hall");
    ASSERT_EQ(singing(), 1);
    Travel("Frontend");
    EXPECT_EQ(singing(), 0);
}

TEST_F(ShippedSound, AParameterThatALevelsScriptSetGoesBackWithTheLevel)
{
    // Whether the script holds at its end or stops there.
    for (const char* wrap : {"Hold", "Stop"}) {
        SCOPED_TRACE(wrap);
        // Doubled braces are fmt's way of writing single ones. The one plain pair takes the wrap
        // mode.
        ShipBundle("Hall", fmt::format(R"({{ "name": "Script", "components": {{ "PlayableDirector": {{
            "playOnEnable": true, "wrapMode": "{}", "timeline": {{ "type": "TimelineAsset", "duration": 1, "tracks": [{{
                "type": "FlowControlTrack", "name": "Mix", "clips": [{{ "type": "AudioMixerAsset", "start": 0,
                    "duration": 0.5, "_mixer": "common/audio/Mixer", "_parameterName": "HealthTreble",
                    "_mixerCurve": [[0, -24], [1, -24]] }}] }}] }} }} }} }})",
                                       wrap));
        Boot("Hall");
        const auto mixer = Assets::Load<AudioMixer>("common/audio/Mixer");
        // Past the timeline's one second, so by now the script has reached its end and is either
        // holding or stopped. The value must outlast that and go back only with the level.
        StepSeconds(1.5f);
        ASSERT_EQ(mixer->GetFloat("HealthTreble"), -24);
        Travel("Frontend");
        EXPECT_EQ(mixer->GetFloat("HealthTreble"), 0);
        // The next round writes the bundle anew and needs a fresh Boot to read it.
        Quit();
    }
}

TEST_F(ShippedSound, EachLevelSetsTheMixAfreshAndTheHarbourWakesSlowly)
{
    Boot("Vault");
    const MixerGroup music(Assets::Load<AudioMixer>("common/audio/Mixer"), "Music");
    // Read before the lights go off, as the measure for all that follows.
    const float normal = music.levels().volume;
    // A failed ASSERT leaves only this lambda, and the test carries on after the call.
    const auto darken = [&] {
        Find<PlayableDirector>("Directors/Lights off").Play();
        StepSeconds(0.8f);
        ASSERT_LT(music.levels().volume, normal - 10);
    };

    darken();
    Travel("Pumphouse");
    StepSeconds(1.1f);
    EXPECT_NEAR(music.levels().volume, normal, 0.1f) << "a level does not keep the last one's mix";

    // Back to the level whose director turns the music down, so that the Harbour is entered with a
    // lowered mix as well.
    Travel("Vault");
    darken();
    Travel("Harbour");
    // Measured with no step after the journey. A mix that was set at once, as quickly as in
    // Pumphouse, would already be near normal.
    EXPECT_LT(music.levels().volume, normal - 5) << "it wakes over 14 s";
    StepSeconds(14);
    EXPECT_NEAR(music.levels().volume, normal, 0.1f);
}

}
}
