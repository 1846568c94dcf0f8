/*
 * Plays sounds from a small bank of its own and checks which channel each one gets, when it gives
 * it up and what is reported when a bank is faulty. The constructor writes the files, Start loads
 * a source and a system of four channels, and Play returns the channel or null. The tone lasts one
 * second, and the steps in the tests are measured against that.
 */
#include "game/audio/SoundEffect.h"
#include "engine/sound/Audio.h"
#include "game/audio/SoundEffectSystem.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Near.h"
#include "support/Sounds.h"

namespace qel {
namespace {

// Gives the content check a component with a sound's name in it.
struct Chime : Component {
    static void Describe(TypeBuilder<Chime>& type) { type.Field("sound", &Chime::sound); }

    SoundEffect sound;
};

class SoundEffects : public EngineTest {
protected:
    SoundEffects()
    {
        Write("test/Tone.wav", ToneFile(1));
        // Pair may use two channels at once. Never has a class that states no limit, and playing
        // it yields null.
        Write(
            "test/Bank",
            R"({ "type": "SoundEffectGroupData", "_defaultSourceTemplate": { "_spacialBlend": 1, "_volume": 0.5 }, "_dictionary": [
            { "_soundName": "Once", "_sound": { "_clip": ["test/Tone"], "_followSource": true, "_sourceOffset": [0, 0, 1] } },
            { "_soundName": "Loop", "_sound": { "_clip": ["test/Tone"], "_loop": true } },
            { "_soundName": "Pair", "_sound": { "_clip": ["test/Tone"], "_channelClass": { "name": "Pairs", "_maxChannels": 2 } } },
            { "_soundName": "Never", "_sound": { "_clip": ["test/Tone"], "_channelClass": {} } },
            { "_soundName": "Empty" }] })");
    }

    // The banks are the inside of a JSON array, so a test can pass several, a null or a whole
    // group written in place.
    void Start(const std::string& banks = R"("test/Bank")")
    {
        Load(R"({ "name": "Source", "position": [-3, 0, 0], "rotation": [0, -90, 0] },
                { "template": "common/audio/SoundEffects", "components": { "SoundEffectSystem": { "_maxChannels": 4, "_soundEffectGroup": [)" +
             banks + "] } } }");
    }

    SoundChannel* Play(const std::string& name) { return SoundEffect(name).Play(Find("Source").transform()); }
    int playing() { return SoundEffectSystem::instance()->GetChannelCountForObject(Find("Source").transform()); }
};

TEST_F(SoundEffects, ASoundIsHeardWhereItsSourceIsAndFollowsIt)
{
    Start();
    Audio::Get().StartRecording();
    const Ref<SoundChannel> channel = Play("Once");
    StepSeconds(0.3f);
    const Loudness heard = Loudness::Of(Audio::Get().TakeRecording());
    // The source is at x = -3, to the listener's left.
    EXPECT_GT(heard.left, 1.2f * heard.right);

    Find("Source").transform().Translate(kUp);
    Find("Source").Destroy();
    Step(2);
    // The source's turn of -90 degrees about y takes the offset (0, 0, 1) to (-1, 0, 0), so -3
    // becomes -4, and the move up gives y = 1. The channel has kept the last place of a source
    // that is gone.
    EXPECT_THAT(channel->transform().position(), Near(Vec3(-4, 1, 0)));

    SoundEffectSystem::PauseAll();
    // Twice the length of the tone, so the sound would have ended if the pause did not hold it.
    StepSeconds(2);
    EXPECT_TRUE(channel->isPlaying());
    SoundEffectSystem::ResumeAll();
    StepSeconds(0.8f);
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SoundEffects, AFullPoolGivesUpItsOldestSoundButNeverALoop)
{
    Start();
    Play("Loop");
    Play("Once");
    // The loop is older than both of these but is passed over. The two share a frame and so an
    // age, and the later one is given up first; the Step below makes the next one younger.
    const SoundChannel* laterOfTheOldest = Play("Once");
    Step();
    Play("Once");
    EXPECT_EQ(Play("Loop"), laterOfTheOldest);

    // These two take the channels of the last sounds that are not loops. With four loops playing,
    // nothing can be given up and Play returns null.
    Play("Loop");
    Play("Loop");
    EXPECT_EQ(Play("Once"), nullptr);
    // The loops were played for another transform, so this stops none of them, whereas null below
    // stops them for every source.
    SoundEffect("Loop").Stop(&Find("SoundEffects").transform());
    EXPECT_EQ(playing(), 4);
    SoundEffect("Loop").Stop(static_cast<Transform*>(nullptr));
    EXPECT_EQ(playing(), 0);
}

TEST_F(SoundEffects, AClassKeepsToItsLimitWhileChannelsAreIdle)
{
    Start();
    const SoundChannel* first = Play("Pair");
    Step();
    Play("Pair");
    // Two of the four channels are idle, yet the class is at its limit, so it reuses its own
    // oldest.
    EXPECT_EQ(Play("Pair"), first);
    EXPECT_EQ(Play("Never"), nullptr);
    EXPECT_EQ(SoundChannel::GetClassDescription(), "Pairs: (2 of 2 channels)");
    StepSeconds(1.1f);
    EXPECT_EQ(SoundChannel::GetClassDescription(), "Pairs: (0 of 2 channels)");
}

TEST_F(SoundEffects, PlayingAllocatesNothing)
{
    Start();
    // Made before the count begins, which covers only playing and stepping. The unknown name is
    // there so that a failed lookup is measured too.
    const SoundEffect sounds[] = {SoundEffect("Once"), SoundEffect("Pair"), SoundEffect("Unknown")};
    Transform& source = Find("Source").transform();
    Step(2);
    const auto playMany = [&] {
        for (int i = 0; i < 30; ++i, Step())
            sounds[i % 3].Play(source);
    };
    EXPECT_EQ(CountAllocations(playMany), 0);
}

TEST_F(SoundEffects, FaultsInTheBanksAreReportedAndSurvived)
{
    // A scene with no sound system. Two plays lead to one error, so it is not repeated for each
    // sound.
    Load(R"({ "name": "Source" })");
    EXPECT_EQ(Play("Once"), nullptr);
    Play("Once");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no SoundEffectSystem exists")));

    Start(
        R"("test/Bank", null, { "name": "Late", "_dictionary": [{ "_soundName": "Once" }, { "_soundName": "Once" }] })");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Null sound effect group"), HasSubstr("Fatal hash conflict! Sound name Once")));
    // Late comes after Bank, and its entry for Once is the one used. It has neither clip nor
    // template, so a channel is returned but does not play.
    EXPECT_FALSE(Play("Once")->isPlaying());
    EXPECT_FALSE(Play("Empty")->isPlaying());
    EXPECT_TRUE(WasLogged("Duplicate sound named <Once> in group <Late> and <Bank>"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Sound group Late doesn't have a default source template!"),
                                          HasSubstr("Empty in group Bank has no clip")));
}

TEST_F(SoundEffects, TheCookerRefusesANameThatNoBankHas)
{
    // Has to be set before anything is loaded, as the names are checked during loading.
    options.checkContent = true;
    Register<Chime>();
    // Bell is not in the bank written above, so the check looks at other banks as well.
    EXPECT_EQ(LoadError(R"({ "components": { "Chime": { "sound": "Bell" } } })"), "");
    EXPECT_THAT(LoadError(R"({ "components": { "Chime": { "sound": "Belle" } } })"),
                HasSubstr(R"(:1: no bank has the sound "Belle")"));
}

}
}
