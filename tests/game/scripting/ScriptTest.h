#pragma once

#include "game/core/state/GameState.h"
#include "game/scripting/TimelineAssetBase.h"
#include "support/EngineTest.h"

namespace qel {

class ProbeBehaviour;

/// A clip that notes what happens to it.
struct ProbeAsset final : TimelineAssetBase<ProbeBehaviour> {
    static inline PerRun<std::vector<std::string>> journal;
};

class ProbeBehaviour final : public TimelineBehaviour<ProbeAsset> {
    void OnBehaviourEnter(const PlayableFrame&) override { Note("enter"); }
    void OnBehaviourUpdate(const PlayableFrame&) override { Note("update"); }
    void OnBehaviourExit(const PlayableFrame&) override { Note("exit"); }
    void OnPausedFrame() override { Note("paused"); }

    void OnJumped(double sourceTime, double targetTime) override
    {
        TimelineBehaviour::OnJumped(sourceTime, targetTime);
        Note(fmt::format("jump to {}", targetTime));
    }

    /// What happens in every frame is noted once.
    void Note(const std::string& what) const
    {
        std::vector<std::string>& journal = *ProbeAsset::journal;
        if (journal.empty() || journal.back() != what || (what != "update" && what != "paused"))
            journal.push_back(what);
    }
};

/// Plays timelines of the game's clips, beside a game state.
class ScriptTest : public EngineTest {
protected:
    using Tracks = std::initializer_list<std::string_view>;

    ScriptTest() { Register<ProbeAsset>(); }

    /// Each track is its clips, separated by commas. All of them are named "Script".
    void WriteTimeline(const std::string& path, Tracks tracks)
    {
        std::string list;
        for (const std::string_view clips : tracks)
            list += fmt::format(R"({}{{ "type": "FlowControlTrack", "name": "Script", "clips": [{}] }})",
                                list.empty() ? "" : ",", clips);
        Write(path, R"({ "type": "TimelineAsset", "duration": 20, "tracks": [)" + list + "] }");
    }

    /// On an object named "Director". No frame has run on return.
    PlayableDirector& Play(Tracks tracks)
    {
        WriteTimeline("Timeline", tracks);
        Load(R"({ "name": "Director", "components": {
                  "GameState": {}, "PlayableDirector": { "timeline": "Timeline", "playOnEnable": true } } })");
        return Find<PlayableDirector>("Director");
    }

    static GameState& state() { return *GameState::instance(); }
    static std::vector<std::string> TakeJournal() { return std::exchange(*ProbeAsset::journal, {}); }
};

}
