/*
 * Plays the hunt for hidden objects and the quiz it unlocks, in two ways. The first half moves a
 * scripted player through the shipped levels: finds go into the save, the save unlocks the
 * terminal, and each answer is given by holding an item and throwing a lever. The second half
 * builds a terminal of two items and calls its controller directly, to reach wrong answers, skips
 * and delays that a winning run never meets. Both rest on the save carrying finds and the unlocked
 * feature from one level to the next.
 */
#include "engine/sound/AudioSource.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/interaction/FlyToCameraHelper.h"
#include "game/interaction/multitool/KyrelVersionManager.h"
#include "game/minigames/HiddenObjectManager.h"
#include "game/minigames/MinigameController.h"
#include "game/text/dialogue/Subtitles.h"
#include "support/GameTest.h"
#include "toolkit/controllables/DRELK_ArtificialRotator.h"
#include "toolkit/grab/InteractGrab.h"

namespace qel {
namespace {

/// The collectables of the shipped levels, found by walking up to them and picking them up.
class Collectables : public GameTest {
protected:
    // Looked up on each call, so that no test keeps a reference across a Travel().
    SaveManager& save() { return *GlobalsManager::FindSaveManager(); }

    /// Walks up to the object, looks at it and picks it up, then lets its flight run out.
    void Collect(std::string_view name, std::initializer_list<Vec3> way = {})
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the message
        // names the object to tell which walk went wrong.
        for (const Vec3& place : way)
            ASSERT_TRUE(player.WalkTo(place))
                << name << " on the way at " << player.feet().x << ", " << player.feet().z;
        const Vec3 thing = Find("Hidden objects/" + std::string(name)).transform().position();
        // The player stops 0.45 short of the thing, on the side the last way point left them. With
        // the thing at z 5 and the player at z 3 on the same x, side points to -z and the goal is
        // z 4.55.
        const Vec3 side = Normalised(Horizontal(player.feet() - thing));
        ASSERT_TRUE(player.WalkTo(Horizontal(thing) + side * 0.45f, 30))
            << name << " stopped at " << player.feet().x << ", " << player.feet().z;
        player.LookAt(thing);
        player.Grab(thing);
        player.Wait(1);
        player.LetGo();
        player.Wait(5);
    }

    // Way points given in the door's own space stay right if the door is moved or turned in the
    // level.
    Vec3 Door(Vec3 local) { return Find("Sea door").transform().TransformPoint(local); }
    Object& Terminal(std::string_view path = {})
    {
        // An empty path gives the terminal itself, and any other is taken from below it, so
        // "Speaker" becomes "Quiz/Speaker".
        return Find("Sea door/Chart room/Quiz" + (path.empty() ? "" : "/" + std::string(path)));
    }
    MinigameController& quiz() { return *Terminal().GetComponent<MinigameController>(); }

    /// From the quay, through the left of the two doors, to stand before the terminal.
    void WalkToTerminal()
    {
        for (const Vec3& place : {Vec3(0, 0, 12), Vec3(0, 0, 19), Door({0, 0, -4.5f}), Door({-0.45f, 1.2f, -0.9f})})
            ASSERT_TRUE(player.WalkTo(place)) << "stopped at " << player.feet().x << ", " << player.feet().z;
        const Transform& door = Find("Sea door/Left door").transform();
        player.Grab(door.TransformPoint({0.76f, 1.05f, -0.08f}), Hand::Left);
        // The hand swings about the door's own origin, 0.76 out from it, so it keeps to the arc of
        // the grip as the door opens.
        player.Turn(door.position(), kUp, -85, Hand::Left, 1);
        player.LetGo(Hand::Left);
        for (const Vec3& place : {Door({-0.45f, 1.2f, 4}), Door({0.5f, 1.2f, 10.9f})})
            ASSERT_TRUE(player.WalkTo(place)) << "stopped at " << player.feet().x << ", " << player.feet().z;
        player.LookAt(Terminal("Screen").transform().position());
    }

    /// Throws a lever of the terminal from one end to the other.
    void Throw(std::string_view control)
    {
        Object& lever = Terminal(std::string(control) + "/Lever");
        const auto& rotator = *lever.GetComponent<DRELK_ArtificialRotator>();
        // The swing depends on where the lever rests, so it can be thrown again and again without
        // being set back. From 0 it turns by 100 degrees, and from beyond 50 the next throw turns
        // it by -100.
        const float degrees = rotator.GetValue() > 50 ? -100.f : 100.f;
        player.Grab(lever.transform().TransformPoint({0, -0.13f, 0}));
        player.Turn(lever.transform().position(), lever.transform().parent()->right(), degrees, Hand::Right, 0.6f);
        player.LetGo();
        // Draws the emptied hand back from the terminal, so that the next reach does not start at
        // the lever.
        player.Reach(player.handPose().position - Terminal().transform().forward() * 0.2f);
    }

    /// The item on the terminal whose sound was played last, found by ear.
    std::string Heard()
    {
        // Clips are matched by identity, so two items sharing one clip could not be told apart. An
        // empty name means that the speaker holds no item's clip.
        const AudioSource& speaker = *Terminal("Speaker").GetComponent<AudioSource>();
        for (const MinigameObject& item : quiz().minigameObjects())
            if (speaker.clip == item.m_matchingAudioClip.m_audioClip)
                return item.m_name;
        return {};
    }

    /// Picks up the item, holds it before the eyes, answers with the handle and puts it back.
    void Answer(const std::string& name)
    {
        const Vec3 home = Terminal("Items/" + name).transform().position();
        // The left hand holds the item because Throw() works the lever with the right, and the
        // item must still be held when the handle turns.
        player.Grab(home, Hand::Left);
        player.Wait(1.5f);
        Throw("Handle");
        player.LetGo(Hand::Left);
        // The next Heard() follows at once, so the feedback must be over and the next clip on the
        // speaker by the end of this wait.
        player.Wait(4);
    }
};

TEST_F(Collectables, EachFindIsRecordedOnceAndSaved)
{
    Boot("Harbour");
    ASSERT_EQ(Find<HiddenObjectManager>("Hidden objects").numberLeftToFind(), 2);
    Collect("BrassCompass");
    EXPECT_TRUE(save().IsHiddenObjectFound("BrassCompass"));
    EXPECT_EQ(save().GetHiddenObjectCount(), 1);
    EXPECT_EQ(Find<HiddenObjectManager>("Hidden objects").numberLeftToFind(), 1);

    // The object is gone, but a flight of it that finishes again finds nothing new.
    Object& compass = Find("Hidden objects/BrassCompass").child(0);
    compass.SetActive(true);
    // Flying the same object a second time reaches the end of the flight again without a second
    // pick-up, which is where a find could be counted twice.
    compass.GetComponent<FlyToCameraHelper>()->StartFly(nullptr, nullptr);
    player.Wait(5);
    EXPECT_EQ(save().GetHiddenObjectCount(), 1);
    EXPECT_EQ(Find<HiddenObjectManager>("Hidden objects").numberLeftToFind(), 1);
}

TEST_F(Collectables, ThePlayerFindsEightObjectsWinsTheQuizAndHoldsTheSecondModelOfTheTool)
{
    Boot("Harbour");
    // A remark is one of several, so it is tested against a list. The first list is for a find
    // with more left in the level, the second for the last one there.
    const std::vector<std::string> more = {"{S012678}", "{S012679}", "{S012681}"};
    const std::vector<std::string> levelDone = {"{S012675}", "{S012676}", "{S012677}"};
    // It reads the current subtitle without a check, so it can be asked only while a remark is
    // still on show, as it is straight after Collect().
    const auto remark = [] { return Subtitles::instance()->currentSubtitle()->_text; };

    Collect("BrassCompass");
    EXPECT_THAT(more, testing::Contains(remark()));
    Collect("BellClapper", {{-2, 0, 5.3f}});
    EXPECT_THAT(levelDone, testing::Contains(remark())) << "the last of the harbour's";
    Travel("Pumphouse");
    Collect("PressureGauge", {{-2.2f, 0, 1}, {-2.2f, 0, 9.6f}});
    Collect("PorcelainInsulator", {{-2.2f, 0, 1}, {4, 0, -1}});
    Collect("ValveKey", {{4.2f, 0, 1}, {4.2f, 0, 5}, {4.4f, 0, 6.8f}});
    EXPECT_THAT(levelDone, testing::Contains(remark())) << "the last of the pumphouse's";
    // Two from the harbour and three from the pumphouse. The count runs across levels, while
    // numberLeftToFind() is kept for one level.
    EXPECT_EQ(save().GetHiddenObjectCount(), 5);

    // In the vault, keeping off the lift so that the statues stay asleep.
    Travel("Vault");
    Collect("RustedKey", {{0, 0, -1.6f}, {-3.2f, 0, -1.7f}});
    EXPECT_THAT(more, testing::Contains(remark()));
    Collect("TideToken", {{-2, 0, -1.4f}, {2.6f, 0, -1.4f}, {3, 0, 3}, {3.2f, 0, 6.8f}});
    // From the seventh find on the total decides the remark, not the level: the eighth is the last
    // in the vault, yet its remark is not one of levelDone.
    EXPECT_EQ(remark(), "{S012680}");
    Collect("FogLampLens", {{2.5f, 0, 9}, {-2.9f, 0, 11.5f}, {-2.9f, 0, 13}});
    EXPECT_EQ(remark(), "{S012683}");
    EXPECT_FALSE(Find("Statue game").isActiveInHierarchy());
    EXPECT_EQ(save().GetHiddenObjectCount(), 8);
    EXPECT_TRUE(save().IsFeatureUnlocked("KZO_Minigame"));

    Travel("Harbour");
    WalkToTerminal();
    // This one was found in the pumphouse, so the terminal must have learnt of it from the save.
    EXPECT_TRUE(Terminal("Items/ValveKey").isActiveSelf());
    // The handle has two uses: with no game running it starts one, and afterwards it gives the
    // held item as the answer.
    Throw("Handle");
    ASSERT_EQ(quiz().gameState(), MinigameController::MinigameState::StartingGame);
    // The first introduction is the long one and has to end before a clip can be heard.
    player.Wait(17);
    // One question for each of the eight finds. All must be right, since a single wrong answer
    // loses.
    for (int question = 0; question < 8; ++question) {
        const std::string heard = Heard();
        ASSERT_FALSE(heard.empty()) << question;
        Answer(heard);
    }
    EXPECT_EQ(quiz().gameState(), MinigameController::MinigameState::GameWon);
    EXPECT_EQ(save().GetSetttingsOption("KyrelVersion", 0), 1);

    // The tool came with the player from the pumphouse, on the belt.
    const Object& tool = FindComponent<KyrelVersionManager>()->object();
    player.Grab(tool.transform().position());
    player.Wait(0.5f);
    ASSERT_TRUE(InteractGrab::Of(Hand::Right)->grabbedObject());
    // Comparing addresses shows that the hand took the very tool that was found, and not another
    // one near the belt.
    EXPECT_EQ(&InteractGrab::Of(Hand::Right)->grabbedObject()->object(), &tool);
    EXPECT_TRUE(tool.FindChild("Level")->isActiveSelf());
    EXPECT_FALSE(tool.FindChild("Transit")->isActiveSelf());
}

}
}

namespace qel {
namespace {

/// A terminal of two items, of which only the first has been found.
class Quiz : public GameTest {
protected:
    Quiz()
    {
        // The waits in the tests follow from these numbers: 3.1 seconds steps just past the
        // feedback and 1.1 just past the skip delay.
        ShipBundle("Terminal", R"(
          { "name": "Terminal", "components": { "MinigameController": {
              "m_screenTarget": "./Screen", "m_audioSource": "./Speaker", "m_controlsSource": "./Speaker",
              "m_feedbackLength": 3, "m_trackSkipDelay": 1, "m_minigameObjects": [
                { "m_name": "Bell", "m_gameObject": "./Bell", "m_matchingAudioClip": { "m_audioClip": "common/audio/sounds/Bell" } },
                { "m_name": "Knocker", "m_gameObject": "./Knocker",
                  "m_matchingAudioClip": { "m_audioClip": "common/audio/sounds/Knock" } }] } },
            "children": [
              { "name": "Screen", "components": { "MeshRenderer": { "mesh": "common/meshes/Quad", "materials": ["common/materials/Canvas"] } } },
              { "name": "Speaker", "components": { "AudioSource": {} } }, { "name": "Bell" }, { "name": "Knocker" }] })");
        Boot("Terminal");
        // The terminal is already up when the find is recorded, so both tests travel to it again
        // to have it start with the bell found.
        save().FindHiddenObject("Bell", false);
    }

    void Unlock()
    {
        // The feature goes first, because a terminal that is already enabled does not notice the
        // unlock.
        save().UnlockFeature("KZO_Minigame");
        Travel("Terminal");
    }

    static SaveManager& save() { return *GlobalsManager::FindSaveManager(); }
    MinigameController& quiz() { return Find<MinigameController>("Terminal"); }

    /// The item that is not the one asked about.
    Object& Other() { return Find(quiz().currentAudioIndex() == 0 ? "Terminal/Knocker" : "Terminal/Bell"); }
    // Index 0 is the bell because it stands first in m_minigameObjects, so the order there and the
    // names here must agree.
    Object& Asked() { return Find(quiz().currentAudioIndex() == 0 ? "Terminal/Bell" : "Terminal/Knocker"); }
};

TEST_F(Quiz, OneWrongAnswerLosesAndTheDialSkipsOnlyToUnansweredClipsAfterItsDelay)
{
    using enum MinigameController::MinigameState;
    Unlock();
    EXPECT_FALSE(Find("Terminal/Knocker").isActiveSelf()) << "its object has not been found";
    quiz().HandleActivation();
    // Starting the game brings out both items, even the one whose object was never found.
    EXPECT_TRUE(Find("Terminal/Knocker").isActiveSelf());
    StepSeconds(16.1f);
    ASSERT_EQ(quiz().gameState(), WaitingOnAnswer);

    quiz().HandleActivation();
    EXPECT_EQ(quiz().gameState(), WaitingOnAnswer) << "no item was inspected";

    const int first = quiz().currentAudioIndex();
    quiz().NextAudioClipActive();
    EXPECT_NE(quiz().currentAudioIndex(), first);
    // With two clips a second skip would land on the first again. Staying on the other shows that
    // it was ignored, not that it went round.
    quiz().NextAudioClipActive();
    EXPECT_NE(quiz().currentAudioIndex(), first) << "too soon after the last skip";
    StepSeconds(1.1f);
    quiz().PreviousAudioClipActive();
    EXPECT_EQ(quiz().currentAudioIndex(), first);

    quiz().SetCurrentObject(Other());
    quiz().HandleActivation();
    EXPECT_EQ(quiz().gameState(), AnswerFeedback);
    StepSeconds(3.1f);
    ASSERT_EQ(quiz().gameState(), WaitingOnAnswer);
    const int last = quiz().currentAudioIndex();
    // A wrong answer uses up its clip just as a right one does, so only the other is left to ask.
    EXPECT_NE(last, first);

    // With one clip left, a skip comes round to the same one.
    StepSeconds(1.1f);
    quiz().NextAudioClipActive();
    EXPECT_EQ(quiz().currentAudioIndex(), last);

    quiz().SetCurrentObject(Asked());
    quiz().HandleActivation();
    StepSeconds(3.1f);
    // One right out of two is no win, and the loss shows only after the last feedback, when the
    // terminal falls back to Inactive.
    EXPECT_EQ(quiz().correctAnswers(), 1);
    EXPECT_NE(quiz().gameState(), GameWon);
    Step(2);
    EXPECT_EQ(quiz().gameState(), Inactive);
    EXPECT_EQ(save().GetSetttingsOption("KyrelVersion", 0), 0);

    quiz().HandleActivation();
    EXPECT_EQ(quiz().gameState(), StartingGame);
    // The first start needed 16.1 seconds to get here, so being ready after 6.1 proves that the
    // long introduction was not played.
    StepSeconds(6.1f);
    EXPECT_EQ(quiz().gameState(), WaitingOnAnswer) << "the short introduction the second time";
}

TEST_F(Quiz, AnUnlockInTheSameLevelWakesTheTerminalWhenItIsNextEnabled)
{
    Travel("Terminal");
    quiz().HandleActivation();
    EXPECT_EQ(quiz().gameState(), MinigameController::MinigameState::Inactive);

    save().UnlockFeature("KZO_Minigame");
    // Switching the object off and on enables it again without leaving the level, where Unlock()
    // would have travelled.
    Find("Terminal").SetActive(false);
    Step();
    Find("Terminal").SetActive(true);
    Step();
    quiz().HandleActivation();
    EXPECT_EQ(quiz().gameState(), MinigameController::MinigameState::StartingGame);
}

}
}
