/*
 * Plays a small timeline whose clips write down what they are told, and compares the notes with
 * the expected order. The director asks each NoteAsset for a behaviour, which reports to the
 * Journal on the director's own object. Tests can plant a callback there that runs inside the
 * first clip to start, and so pause, seek, stop or break the director in the middle of a frame.
 * Notes pile up until they are taken, so tests clear them before the part they look at.
 */
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace qel {
namespace {

using testing::Contains;
using testing::Not;

/// Hears what the clips on its object's director are told.
class Journal : public Component {
public:
    std::vector<std::string> lines;
    // Times within the clip, not on the timeline: B at 1.5 on the timeline notes 0.5.
    std::vector<double> times;
    // Runs once, for the next clip that starts, and is then gone.
    std::function<void(const PlayableFrame&)> onPlay;
    // The behaviour created last. Sharing it keeps it alive after its graph is destroyed, until
    // another takes its place.
    PlayableBehaviourPtr kept;
    int manualFrames = 0;

    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class NoteBehaviour : public PlayableBehaviour {
public:
    NoteBehaviour(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    void OnBehaviourPlay(const PlayableFrame& frame) override
    {
        Note("play");
        // Taken out before it is called, so that the callback may restart the director without
        // being called again by the clips that start then.
        if (auto action = std::exchange(_journal->onPlay, nullptr))
            action(frame);
    }
    void PrepareFrame(const PlayableFrame& frame) override
    {
        _journal->manualFrames += !frame.isPlayback;
        _journal->times.push_back(frame.time);
    }
    void OnBehaviourPause() override { Note("pause"); }
    void OnPlayableDestroy() override { Note("destroy"); }

private:
    void Note(std::string_view what) { _journal->lines.push_back(fmt::format("{} {}", what, _name)); }

    Ref<Journal> _journal;
    std::string _name;
};

class NoteAsset : public PlayableAsset {
public:
    static void Describe(TypeBuilder<NoteAsset>& type) { type.Base<PlayableAsset>().Field("about", &NoteAsset::about); }

    // Not used while playing. It gives the content check references to follow.
    std::vector<SceneReference<Journal>> about;

    PlayableBehaviourPtr CreatePlayable(PlayableDirector& director) override
    {
        // Relies on a Journal beside the director.
        Journal& journal = *director.GetComponent<Journal>();
        return journal.kept = std::make_shared<NoteBehaviour>(journal, name());
    }
};

class Directing : public EngineTest {
protected:
    // The types must be known before a scene that names them is loaded.
    Directing() { Register<Journal, NoteAsset>(); }

    /// A and C run from 0 to 1, on two tracks, and B from 1 to 2.
    void Start()
    {
        Load(R"({ "name": "Stage", "components": { "Journal": {}, "PlayableDirector": { "playOnEnable": true,
          "timeline": { "tracks": [
            { "type": "PlayableTrack", "clips": [{ "type": "NoteAsset", "name": "A" }, { "type": "NoteAsset", "name": "B" }] },
            { "type": "PlayableTrack", "clips": [{ "type": "NoteAsset", "name": "C" }] } ] } } } })");
        director = Find<PlayableDirector>();
        journal = Find<Journal>();
        director->stopped.Add([this] { ++stops; });
    }

    Ref<PlayableDirector> director;
    Ref<Journal> journal;
    int stops = 0;
};

TEST_F(Directing, PlaysItsClipsInTurnAndStops)
{
    Start();
    EXPECT_TRUE(journal->kept) << "the graph is built at once";
    Step();
    EXPECT_THAT(journal->Take(), ElementsAre("play A", "play C"));
    // The first frame shows time 0 and does not move on yet.
    EXPECT_THAT(journal->times, ElementsAre(0, 0));
    StepSeconds(1.5f);
    EXPECT_THAT(journal->Take(), ElementsAre("pause A", "pause C", "play B"));
    EXPECT_NEAR(journal->times.back(), 0.5, 0.02);
    // 1.5 + 0.6 passes the end at 2, so the director stops by itself, destroys its graph and goes
    // back to 0.
    StepSeconds(0.6f);
    EXPECT_THAT(journal->Take(), ElementsAre("pause B", "destroy A", "destroy B", "destroy C"));
    EXPECT_FALSE(director->isPlaying());
    EXPECT_EQ(director->time(), 0);

    // Stopping again is no second stop, as the count at the end shows. Resume does not wake a
    // stopped director, while Play starts from the time that was set: 1.25 is 0.25 into B.
    director->Stop();
    director->setTime(1.25);
    director->Resume();
    EXPECT_FALSE(director->isPlaying());
    director->Play();
    Step();
    EXPECT_EQ(journal->times.back(), 0.25);
    EXPECT_EQ(stops, 1);
}

TEST_F(Directing, HoldsOrLoopsAtItsEnd)
{
    Start();
    director->setWrapMode(DirectorWrapMode::Hold);
    StepSeconds(3);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(director->time(), director->duration());

    director->setWrapMode(DirectorWrapMode::Loop);
    journal->Take();
    // From the held end at 2 the time runs to 4.5 and wraps to 0.5. A starts on leaving the end
    // and again at 4, hence twice.
    StepSeconds(2.5f);
    EXPECT_NEAR(director->time(), 0.5, 0.02);
    EXPECT_THAT(journal->lines, Contains("play A").Times(2));
    EXPECT_EQ(stops, 0);
}

TEST_F(Directing, FollowsItsClock)
{
    Start();
    Step();
    director->setSpeed(0.5);
    // One second at half speed. The 72 unscaled steps below add the same again and lead to 1.
    StepSeconds(1);
    EXPECT_NEAR(director->time(), 0.5, 0.01);

    Time::setScale(0);
    Step(10);
    EXPECT_NEAR(director->time(), 0.5, 0.01);
    director->setUpdateMode(DirectorUpdateMode::UnscaledTime);
    Step(72);
    EXPECT_NEAR(director->time(), 1, 0.01);
    director->setUpdateMode(DirectorUpdateMode::Manual);
    Step(72);
    EXPECT_NEAR(director->time(), 1, 0.01);
}

TEST_F(Directing, NeverLeapsOverTheEndOfAClip)
{
    Start();
    director->setSpeed(25);
    Step(10);
    // A step covers 25 / 72, about 0.35 s, and would pass from 0.69 to 1.04. The director must put
    // in a frame near each clip's end, which makes at least three: for A, C and B.
    EXPECT_GT(std::ranges::count_if(journal->times, [](double time) { return time > 1 - 1 / 15.0; }), 2);
}

TEST_F(Directing, AManualEvaluationIsNoPlayback)
{
    Start();
    director->Stop();
    journal->Take();
    director->setTime(1.5);
    director->Evaluate();
    EXPECT_EQ(journal->manualFrames, 1);
    EXPECT_THAT(journal->times, ElementsAre(0.5));
    // Evaluating shows a frame of B without telling it that it plays or pauses.
    EXPECT_THAT(journal->lines, IsEmpty());
    EXPECT_FALSE(director->isPlaying());
}

TEST_F(Directing, AClipThatPausesLetsItsNeighboursStart)
{
    Start();
    journal->onPlay = [](const PlayableFrame& frame) {
        frame.director.Pause();
        // Evaluates from within a running frame. C has not started yet and must still get its turn
        // before both are paused.
        frame.director.Evaluate();
    };
    Step(5);
    EXPECT_THAT(journal->Take(), ElementsAre("play A", "play C", "pause A", "pause C"));
    // One manual frame for A and one for C.
    EXPECT_EQ(journal->manualFrames, 2);
    EXPECT_EQ(director->time(), 0);
    director->Resume();
    Step();
    EXPECT_THAT(journal->Take(), ElementsAre("play A", "play C"));
}

TEST_F(Directing, AClipMaySeekItsOwnDirector)
{
    Start();
    journal->onPlay = [](const PlayableFrame& frame) { frame.director.setTime(1.5); };
    Step(2);
    EXPECT_THAT(journal->Take(), ElementsAre("play A", "play C", "pause A", "pause C", "play B"));
    // The frame under way finishes at the old time. The next shows exactly 1.5, without moving on
    // first.
    EXPECT_THAT(journal->times, ElementsAre(0, 0, 0.5));
}

TEST_F(Directing, AClipMayStopAndRestartItsOwnDirector)
{
    Start();
    // Does not keep the behaviour alive, so it can tell below whether the old graph has been let
    // go.
    const Ref<PlayableBehaviour> first = journal->kept.get();
    journal->onPlay = [](const PlayableFrame& frame) {
        frame.director.Stop();
        frame.director.Play();
    };
    Step();
    // C belonged to the old graph and is destroyed without having played. The new graph waits for
    // the next step, so no frame was prepared.
    EXPECT_THAT(journal->Take(), ElementsAre("play A", "pause A", "destroy A", "destroy B", "destroy C"));
    EXPECT_THAT(journal->times, IsEmpty());
    EXPECT_FALSE(first);
    Step();
    EXPECT_THAT(journal->Take(), ElementsAre("play A", "play C"));
}

TEST_F(Directing, AClipThatThrowsSparesTheOthers)
{
    Start();
    journal->onPlay = [](const PlayableFrame&) { throw std::runtime_error("broken"); };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(journal->lines, Contains("play C"));
}

TEST_F(Directing, StandsStillWhileDisabledAndStartsOverWithItsObject)
{
    Start();
    StepSeconds(0.5f);
    const double time = director->time();
    director->setEnabled(false);
    Step(5);
    director->setEnabled(true);
    // Disabling the component freezes the time and keeps the graph. Deactivating the object
    // destroys the graph, and activating it plays from 0 again.
    EXPECT_EQ(director->time(), time);
    EXPECT_THAT(journal->lines, Not(Contains("destroy A")));

    director->object().SetActive(false);
    EXPECT_THAT(journal->lines, Contains("destroy A"));
    director->object().SetActive(true);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(director->time(), 0);
}

TEST_F(Directing, ASteadyFrameAllocatesNothing)
{
    Start();
    // The journal itself must not allocate while counting. Two clips over 13 steps note 26 times.
    journal->times.reserve(100);
    // Gets the starting notes out of the way. The ten counted steps end long before the clips
    // change at 1.
    Step(3);
    EXPECT_EQ(CountAllocations([&] { Step(10); }), 0);
}

TEST_F(Directing, TheCookerTriesEveryReference)
{
    // Makes loading follow the references in clips, which playing would not do here.
    options.checkContent = true;
    const std::pair<const char*, const char*> cases[] = {
        {R"("about": ["self", ".", "../Stage", "nothing"])", ""},
        {R"("about": ["stranger"])", "\"stranger\" leads to no Journal"},
        {R"("about": ["./Prop"])", "\"./Prop\" leads to no Journal"},
        {R"("about": [".."])", "leads to no Journal"},
        {R"("duration": 0)", "a duration above 0"},
    };
    for (const auto& [fields, problem] : cases) {
        const std::string error = LoadError(
            R"({ "name": "Stage", "children": [{ "name": "Prop" }], "components": { "Journal": {}, "PlayableDirector": {
              "references": { "self": "Stage", "nothing": null },
              "timeline": { "tracks": [{ "type": "PlayableTrack", "clips": [{ "type": "NoteAsset", )" +
            std::string(fields) + "}] }] } } } }");
        EXPECT_THAT(error, HasSubstr(problem));
        // There must be an error exactly when the case names a problem.
        EXPECT_EQ(error.empty(), *problem == 0) << error;
    }
}

}
}
