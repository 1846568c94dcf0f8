/*
 * Drives the dialogue system through the scene that the Speech fixture builds and checks who
 * speaks, what subtitle shows and in which order finished callbacks arrive. A test starts blocks
 * with Play or PlayQueued, lets frames pass with Step, StepSeconds or StepUntil, and then reads
 * `finished`, which Note() fills, or the state behind master() and shown(). The waits are chosen
 * to fit the clip lengths in Speech: half a second for "Half" and three seconds for "Long". Later
 * tests add a speaker with a DialogueAnimation to watch its mouth and videos, and the last one
 * validates content without playing a block.
 */
#include "engine/data/ContentError.h"
#include "engine/data/Describe.h"
#include "engine/data/FileSource.h"
#include "engine/sound/AudioSource.h"
#include "engine/system/Time.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/effects/video/VaskVideoPlayer.h"
#include "game/text/Speech.h"
#include "game/text/dialogue/DialogueAnimation.h"
#include "support/Process.h"

namespace qel {
namespace {

class Dialogue : public Speech {
protected:
    Dialogue()
    {
        // Start() has to come first, because it brings up the engine and loads the Subtitles and
        // Dialogue objects that the tests look up.
        Start();
        StringDatabase::instance().setShowSubtitles(true);
    }

    static constexpr auto Master = DialogueSystem::DialogueType::Master;
    static constexpr auto Secondary = DialogueSystem::DialogueType::Secondary;
};

TEST_F(Dialogue, AMasterInterruptsTheMasterAndCallsBackItsQueue)
{
    dialogue().Play("A", nullptr, Note(), Master);
    dialogue().PlayQueued("B", nullptr, Note());
    dialogue().PlayQueued("C", nullptr, Note());
    // No block has this name, so the callback receives a null block, which Note() records as
    // "none". It comes ahead of A, B and C although it was queued last.
    dialogue().PlayQueued("Missing", nullptr, Note());
    EXPECT_THAT(finished, ElementsAre("none")) << "an unknown block calls back at once";
    Step();
    // Interrupting A calls it back, followed by the waiting B and C in queue order although
    // neither has played. This happens inside Play: the check comes before the next Step.
    dialogue().Play("D", nullptr, Note(), Master);
    EXPECT_THAT(finished, ElementsAre("none", "A", "B", "C"));
    Step();
    EXPECT_EQ(master(), "D");
    // The four entries so far are "none", A, B and C, so the fifth is D ending by itself.
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 5; }));
    EXPECT_EQ(finished.back(), "D");
    Step();
    EXPECT_FALSE(dialogue().isPlaying());
}

TEST_F(Dialogue, AQueuedBlockBecomesTheMasterOnTheFrameThatTheLastOneEnds)
{
    dialogue().Play("Two", nullptr, Note(), Master);
    dialogue().PlayQueued("B", nullptr, Note());
    // StepUntil returns on the frame of the first callback. No Step follows before the check, so B
    // must have taken over within that same frame.
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }));
    EXPECT_EQ(master(), "B");
    EXPECT_THAT(finished, ElementsAre("Two"));
}

TEST_F(Dialogue, LinesFollowAfterTheirPauseAndTheBlockEndsAfterItsLastClip)
{
    // The block is played without a speaker object, so it sounds on the system's `_defaultSource`,
    // which is the AudioSource of "Dialogue" itself.
    auto& source = Find<AudioSource>("Dialogue");
    const double start = Time::now();
    dialogue().Play("Two", nullptr, Note(), Master);
    EXPECT_EQ(source.clip.get(), dialogue().masterDialogue()->_currentBlock->_line[0]._clip.get());
    // The index moves on only after the pause: 0.5 s of clip plus the first line's `_delay` of 0.5
    // s gives 1.0 s.
    ASSERT_TRUE(StepUntil([&] { return dialogue().masterDialogue()->_lineIndex == 1; }));
    EXPECT_NEAR(Time::now() - start, 1.0, 0.05) << "half a second of clip and half of pause";
    // The second line has no `_delay`, so the block ends with its clip, at 1.0 + 0.5 = 1.5 s.
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }));
    EXPECT_NEAR(Time::now() - start, 1.5, 0.05);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Dialogue, ALineWaitsWhileThePauseMenuIsOnScreenAndItsSubtitleHidesWhileTheGameIsPaused)
{
    Load(R"({ "name": "Pause menu", "components": { "PauseMenuManager": {} } })");
    auto& menu = Find<PauseMenuManager>("Pause menu");
    auto& source = Find<AudioSource>("Dialogue");
    dialogue().Play("Two", nullptr, Note(), Master);
    StepSeconds(0.2f);

    // As the title's settings panel shows it: on screen, with the game running.
    menu.ShowPauseMenu(false, false);
    // About 0.2 s of the half-second clip has played by now. The two seconds that follow would be
    // enough for the whole 1.5 s block, so an index still at 0 and an unmoved source time show
    // that the line is held.
    const double played = source.time();
    StepSeconds(2);
    ASSERT_TRUE(dialogue().masterDialogue() && dialogue().masterDialogue()->_currentBlock) << "the block has waited";
    EXPECT_EQ(dialogue().masterDialogue()->_lineIndex, 0);
    EXPECT_NEAR(source.time(), played, 0.02);
    menu.HidePauseMenu(false);
    ASSERT_TRUE(StepUntil([&] { return dialogue().masterDialogue()->_lineIndex == 1; }));

    ASSERT_NE(shown(), "");
    // Hiding is tied to the paused game, not to the menu, which was closed above. The subtitle is
    // only hidden: unpausing brings text back without a new block being played.
    PauseMenuManager::PauseGame();
    Step();
    EXPECT_EQ(shown(), "");
    PauseMenuManager::UnPauseGame();
    Step();
    EXPECT_NE(shown(), "");
}

TEST_F(Dialogue, ASecondaryPlaysBesideTheMasterAndOutlastsItsInterruption)
{
    // Giving the "Enemy" object puts this block on that object's AudioSource, so the master blocks
    // on the default source do not cut it off.
    dialogue().Play("Long", &Find("Enemy"), Note(), Secondary);
    dialogue().Play("A", nullptr, Note(), Master);
    Step();
    dialogue().Play("B", nullptr, Note(), Master);
    // B's half second is over by now while Long has about two of its three seconds left.
    // isPlaying() is nevertheless false, so it does not count a secondary.
    StepSeconds(1);
    EXPECT_THAT(finished, ElementsAre("A", "B"));
    EXPECT_TRUE(Find<AudioSource>("Enemy").isPlaying());
    EXPECT_FALSE(dialogue().isPlaying());
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 3; }));
    EXPECT_EQ(finished.back(), "Long");
}

TEST_F(Dialogue, AFinishedCallbackMayStartOrStopDialogueAndIsCalledOnce)
{
    // Counts the calls of the hand-written callbacks, while blocks started with Note() go to
    // `finished`. A callback that ran twice would make the exact count below fail.
    int calls = 0;
    dialogue().Play(
        "A", nullptr,
        [&](const Block*) {
            ++calls;
            dialogue().Play("Long", nullptr, Note(), Master);
        },
        Master);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    // Long lasts three seconds, so after 2.7 s it is still speaking and its subtitle has to be up.
    StepSeconds(2.7f);
    EXPECT_EQ(master(), "Long");
    EXPECT_EQ(shown(), "Delta") << "the end of the old block does not cut the new line's subtitle short";

    // C never plays. Its callback runs when D interrupts Long and the queue is called back, so
    // this StopAll happens in the middle of the Play call for D.
    dialogue().PlayQueued("C", nullptr, [&](const Block*) {
        ++calls;
        dialogue().StopAll();
    });
    dialogue().Play(
        "D", nullptr,
        [&](const Block*) {
            ++calls;
            dialogue().Play("A", nullptr, Note(), Master);
        },
        Master);
    EXPECT_EQ(master(), "D") << "the queue's StopAll came before D started";
    // Long enough for D's half second and then for the half second of A, which D's callback
    // starts. The three calls are those of A, C and D.
    StepSeconds(2);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(finished, ElementsAre("Long", "A"));

    // Unlike an unknown name, a block without lines is passed to its callback as a real block,
    // which is why the callback may read its name.
    dialogue().Play(
        "Silent", nullptr,
        [&](const Block* block) {
            ++calls;
            EXPECT_EQ(block->_blockName, "Silent");
        },
        Master);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 4) << "a block without lines ends at once";
    EXPECT_FALSE(dialogue().isPlaying());
}

TEST_F(Dialogue, AMasterThatAnInterruptedCallbackStartsIsTheNewerOne)
{
    dialogue().Play(
        "A", nullptr, [&](const Block*) { dialogue().Play("Long", nullptr, Note(), Master); }, Master);
    Step();
    // This call interrupts A, whose callback starts Long before B has taken over. Long was asked
    // for later, so it wins, and B is called back without staying master.
    dialogue().Play("B", nullptr, Note(), Master);
    EXPECT_EQ(master(), "Long");
    EXPECT_THAT(finished, ElementsAre("B")) << "what was asked for before the callback's own is over at once";
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(finished.back(), "Long");
    // With Long over, a B left behind on the shared source would show up here.
    Step();
    EXPECT_FALSE(dialogue().isPlaying());
    EXPECT_FALSE(Find<AudioSource>("Dialogue").isPlaying()) << "no other block is left speaking on its source";
}

TEST_F(Dialogue, StopAllCallsTheMasterBackButNotTheQueue)
{
    dialogue().Play("A", nullptr, Note(), Master);
    dialogue().Play("Long", &Find("Enemy"), Note(), Secondary);
    dialogue().PlayQueued("B", nullptr, Note());
    Step();
    // The master is called back before the secondary. B is still waiting in the queue and is
    // dropped without a callback, unlike the queue that an interrupting Play calls back.
    dialogue().StopAll();
    EXPECT_THAT(finished, ElementsAre("A", "Long"));
    EXPECT_FALSE(Find<AudioSource>("Enemy").isPlaying());
    EXPECT_EQ(shown(), "");
    StepSeconds(1);
    EXPECT_FALSE(dialogue().isPlaying());
}

TEST_F(Dialogue, ARemainingSubtitleStaysUntilItIsForcedOffOrEverythingStops)
{
    dialogue().Play("Remain", nullptr, Note(), Master);
    // The clip ends after half a second, so Echo is on screen here only because the block sets
    // `_subtitlesRemain`.
    StepSeconds(3);
    EXPECT_EQ(shown(), "Echo");
    // Without force the request leaves a remaining subtitle alone. With force it is gone by the
    // next frame.
    dialogue().HideSubtitle(false);
    Step();
    EXPECT_EQ(shown(), "Echo");
    dialogue().HideSubtitle(true);
    Step();
    EXPECT_EQ(shown(), "");

    dialogue().Play("Remain", nullptr, Note(), Master);
    StepSeconds(3);
    dialogue().Play("A", nullptr, Note(), Master);
    StepSeconds(2);
    // The forced hide that worked above does not remove Echo now, because starting A replaced the
    // id that it acts on.
    dialogue().HideSubtitle(true);
    StepSeconds(2);
    EXPECT_EQ(shown(), "Echo") << "its id was replaced, and Alpha waits behind it";
    // This clears the display at once, without a Step before the check, and whatever id is
    // current.
    dialogue().StopAll();
    EXPECT_EQ(shown(), "");
}

TEST_F(Dialogue, ASpeakerShowsThatItIsSpeaking)
{
    // The mouth starts inactive, so finding it active straight after Play shows that starting a
    // block on this object switched it on.
    Load(R"({ "name": "Speaker", "children": [{ "name": "Mouth", "active": false }],
              "components": { "AudioSource": {}, "DialogueAnimation": { "_dialogueEnable": "./Mouth" } } })");
    dialogue().Play("A", &Find("Speaker"), Note(), Secondary);
    EXPECT_TRUE(Find("Speaker/Mouth").isActiveSelf());
    EXPECT_TRUE(Find<AudioSource>("Speaker").isPlaying());
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }));
    EXPECT_FALSE(Find("Speaker/Mouth").isActiveSelf());

    // Covers the other type and the other ending: a Master that is cut short by Stop() instead of
    // running to its end.
    dialogue().Play("Long", &Find("Speaker"), Note(), Master);
    Step();
    dialogue().Stop();
    EXPECT_FALSE(Find("Speaker/Mouth").isActiveSelf()) << "a stop ends it too";
}

/// A second of plain colour, as a video.
std::string Film()
{
    const TempDir scratch;
    // The lavfi colour source generates the picture, so no input file is needed: 16 by 16 pixels
    // at ten frames a second for one second. With -nostdin ffmpeg does not read from the terminal
    // of the test run.
    Process ffmpeg({"/usr/bin/env", "ffmpeg", "-nostdin", "-f", "lavfi", "-i", "color=c=gray:s=16x16:r=10:d=1",
                    "-pix_fmt", "yuv420p", scratch / "Film.mp4"});
    // The wait has to come before the read, since the file is complete only when ffmpeg has
    // exited.
    EXPECT_EQ(ffmpeg.Wait(), 0) << ffmpeg.output();
    return ReadFile(scratch / "Film.mp4");
}

TEST_F(Dialogue, ASpeakerTalksOnVideoAndIdlesBetweenBlocks)
{
    // The same film is stored under three names, because the checks tell videos apart by name and
    // loop flag and not by picture.
    const std::string film = Film();
    for (const char* name : {"Talk", "Idle", "Once"})
        Write(fmt::format("streaming/Video/{}.mp4", name), film);
    Load(R"({ "name": "Speaker", "components": { "AudioSource": {}, "VaskVideoPlayer": {},
              "DialogueAnimation": { "_videoPlayerComponent": ".", "_talkVideoLoopName": ["Talk"],
                                     "_idleVideoLoopName": ["Idle"] } } })");
    auto& video = Find<VaskVideoPlayer>("Speaker");
    const auto playing = [&](std::string_view name, bool loop) {
        return video.videoFile() == name && video.loop() == loop && video.state() == VaskVideoPlayer::PlayState::Play;
    };
    Step();
    EXPECT_TRUE(playing("Idle", true)) << "it idles from its first frame";

    // Nothing is playing yet, so this queued block starts at once and the talk loop is on without
    // a Step.
    dialogue().PlayQueued("A", &Find("Speaker"), Note());
    dialogue().PlayQueued("B", &Find("Speaker"), Note());
    EXPECT_TRUE(playing("Talk", true));
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }));
    EXPECT_TRUE(playing("Talk", true)) << "the queued block starts in the frame that the first one ends";
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }));
    EXPECT_TRUE(playing("Idle", true));

    // The block names "Once" in its `_videoFilename`, which takes precedence over the speaker's
    // `_talkVideoLoopName`.
    dialogue().Play("Film", &Find("Speaker"), Note(), Master);
    EXPECT_TRUE(playing("Once", false)) << "a block's own video plays once, in place of a talk loop";
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 3; }));
    EXPECT_TRUE(playing("Idle", true));

    video.Stop();
    // The stop has to be seen first, or the idle loop that was already playing would satisfy the
    // next wait.
    ASSERT_TRUE(StepUntil([&] { return video.state() == VaskVideoPlayer::PlayState::Stop; }));
    ASSERT_TRUE(StepUntil([&] { return playing("Idle", true); })) << "a stopped idle loop is followed by another";
}

TEST_F(Dialogue, LinesWithoutClipsAndVideosThatAreMissingAreContentErrors)
{
    // Doubled braces are how fmt writes single ones. The blocks go in as an argument, so their own
    // braces are not read as format fields.
    const auto check = [](std::string_view blocks) {
        FromJson<DialogueData>(fmt::format(R"({{ "_block": {} }})", blocks), "dialogue").Check();
    };
    // Each case has one fault: no lines, a line without a clip, the text id Z that Speech's table
    // does not hold, and a video that does not exist.
    EXPECT_THROW(check(R"([{ "_blockName": "Empty", "_line": [] }])"), ContentError);
    EXPECT_THROW(check(R"([{ "_blockName": "Mute", "_line": [{ "_text": "{A}" }] }])"), ContentError);
    EXPECT_THROW(check(R"([{ "_blockName": "Unknown", "_line": [{ "_clip": "test/Half", "_text": "{Z}" }] }])"),
                 ContentError);
    EXPECT_THROW(check(R"([{ "_blockName": "Film", "_videoFilename": "Nowhere",
                               "_line": [{ "_clip": "test/Half", "_text": "{A}" }] }])"),
                 ContentError);

    // Loading the component does not throw; the missing video is reported when Check() is called.
    Load(R"({ "name": "Speaker", "components": { "DialogueAnimation": { "_idleVideoLoopName": ["Nowhere"] } } })");
    EXPECT_THROW(Find<DialogueAnimation>("Speaker").Check(), ContentError) << "its loops would be tried at every frame";
}

}
}
