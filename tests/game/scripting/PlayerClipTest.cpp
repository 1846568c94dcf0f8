/*
 * Clips that teleport, move, hurt or arm the player run in a booted level, and clips that spawn,
 * turn or move plain objects run in a bare scene. In both, the director's references map the names
 * used in clips to objects. The level tests step until the script reaches a time or pauses, then
 * look at the player, the weapon or the sound channels. Script time and game time part as soon as
 * a clip pauses the script, so a wait has to use the clock that its clip depends on.
 */
#include "ScriptTest.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/SoundChannel.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "game/player/SwitchHandAliases.h"
#include "game/scripting/objects/SpawnPrefabAsset.h"
#include "support/GameTest.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

/// A course in a shipped level, scripted by one timeline that starts with it.
class PlayerClips : public GameTest {
protected:
    void BootCourse(std::string_view clips)
    {
        // This text goes through fmt, so its own braces are doubled, while clips is an argument
        // and keeps single ones. A clip can only name the objects listed under references, so a
        // new target needs an entry there as well as an object.
        ShipBundle("Course", fmt::format(R"(
            {{ "name": "Player health", "template": "common/health/PlayerHealth" }},
            {{ "name": "Pad", "position": [4, 0, 2], "rotation": [0, 90, 0] }},
            {{ "name": "Far", "position": [4, 0, 12] }},
            {{ "name": "Crate", "position": [0, 0, 3] }},
            {{ "name": "Blaster", "template": "common/weapons/Blaster" }},
            {{ "name": "Script", "components": {{ "PlayableDirector": {{ "playOnEnable": true,
                "references": {{ "Pad": "Pad", "Far": "Far", "Crate": "Crate" }}, "timeline": {{
                "type": "TimelineAsset", "duration": 30, "tracks": [
                  {{ "type": "FlowControlTrack", "name": "Steps", "clips": [{}] }}] }} }} }} }})",
                                         clips));
        Boot("Course");
    }

    PlayableDirector& script() { return Find<PlayableDirector>("Script"); }
    static SwitchHandAliases& hands() { return *SwitchHandAliases::instance(); }
};

TEST_F(PlayerClips, TeleportLockMoveAndHurtThePlayer)
{
    BootCourse(R"(
        { "type": "PlayerMovementAsset", "start": 0.5, "duration": 1, "_teleportPlayer": true, "_teleportTarget": "Pad",
          "_lockMovement": "LockMovementAndTurn", "_hands": "HideHands", "_restoreOnExit": true },
        { "type": "MoveToPointAsset", "start": 2, "duration": 1, "_targetPoint": "Far", "_velocity": 2, "_pauseUntilTarget": true },
        { "type": "DamageEnemyAsset", "start": 8, "_damageHitPoints": 2 })");
    // At 1 s the first clip, from 0.5 to 1.5, still holds its locks. Pad is turned by 90 degrees
    // about y, so a player who took over its heading looks along x.
    ASSERT_TRUE(StepUntil([&] { return script().time() >= 1; }));
    EXPECT_THAT(player.feet(), Near(Vec3(4, 0, 2), 0.05f));
    EXPECT_THAT(PlayerRig::headset()->forward().x, testing::Gt(0.9f));
    EXPECT_FALSE(hands().movementEnable());
    EXPECT_FALSE(hands().turnEnable());

    // The clip exits a margin before 1.5, so by 1.6 _restoreOnExit must have given both controls
    // back.
    ASSERT_TRUE(StepUntil([&] { return script().time() >= 1.6; }));
    EXPECT_TRUE(hands().movementEnable());
    EXPECT_TRUE(hands().turnEnable());

    // The play area moves at 2 m/s, and the script waits for it at the end of its clip.
    ASSERT_TRUE(StepUntil([&] { return script().isPaused(); }));
    EXPECT_NEAR(script().time(), 3 - TimelineBehaviourBase::kExitMargin, 0.02);
    ASSERT_TRUE(StepUntil([&] { return script().isPlaying(); }));
    // From z 2 to z 12 is 10 m, and arrival counts from 0.3 m away. The 9.7 m at 2 m/s take 4.85
    // s, so the script resumes at about 6.85 s of game time, having stood near 2.93 since the end
    // of its clip.
    EXPECT_NEAR(Time::now(), 2 + 9.7 / 2, 0.3);  // counted from when the script started
    EXPECT_NEAR(player.feet().z, 12 - 0.3f, 0.1f);

    // The damage clip names no _enemyHealth, so its 2 points come off the player.
    ASSERT_TRUE(StepUntil([&] { return script().time() >= 8.1; }));
    EXPECT_EQ(HealthBar::playerHealthBar()->hitPoints(), 3);
}

TEST_F(PlayerClips, ADeadPlayerIsNotMovedAndTheBlasterTakesItsBonus)
{
    // The times depend on each other: the player dies at 0.5, before the move begins at 1, and the
    // clip with the unsuitable target runs at 1.5, before the move pauses the script near 1.93.
    BootCourse(R"(
        { "type": "WeaponSwitchAsset", "start": 0.2, "_weaponParams": { "_buttonHold": false, "_reloadDelay": 1 } },
        { "type": "DamageEnemyAsset", "start": 0.5, "_killEnemy": true },
        { "type": "MoveToPointAsset", "start": 1, "duration": 1, "_targetPoint": "Far", "_velocity": 2, "_pauseUntilTarget": true },
        { "type": "DamageEnemyAsset", "start": 1.5, "_enemyHealth": "Crate" })");
    // Taken before the clips have run, as the place where a dead player must still be at the end.
    const Vec3 feet = player.feet();
    ASSERT_TRUE(StepUntil([&] { return script().time() > 0.3; }));
    EXPECT_FALSE(PlayerWeaponFire::instance()->currentWeapon()._buttonHold);
    EXPECT_EQ(PlayerWeaponFire::instance()->currentWeapon()._reloadDelay, 1);

    ASSERT_TRUE(StepUntil([&] { return script().isPaused(); }));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("DamageEnemyBehaviour: Object Crate doesn't have an EnemyHealth component!")));
    // A player who is not moved never reaches the target, so nothing ends the pause.
    StepSeconds(2);
    EXPECT_TRUE(script().isPaused());
    EXPECT_THAT(player.feet(), Near(feet, 0.01f));
    EXPECT_FALSE(PlayerWeaponFire::instance()->currentWeapon()._buttonHold);  // a bonus of no time stays
}

}

TEST_F(PlayerClips, AMoveStopsItsLoopWhenItsTimelineGoes)
{
    // The clip lasts 20 s and the script is destroyed soon after 0.5, so the sound has to stop
    // because its timeline went, not because the move was over.
    BootCourse(R"(
        { "type": "MoveToPointAsset", "start": 0.2, "duration": 20, "_targetPoint": "Far", "_velocity": 0.5,
          "_moveLoopSoundEffect": "LaserHum" })");
    const auto looping = [] {
        // Channels are looked up afresh on every call, so none is held across the destruction. One
        // counts if it plays at the play area, which is what a move without an _objectToMove
        // carries.
        return std::ranges::count_if(FindComponents<SoundChannel>(), [](const SoundChannel* channel) {
            return channel->isPlaying() && channel->location() == PlayerRig::playArea();
        });
    };
    ASSERT_TRUE(StepUntil([&] { return script().time() > 0.5; }));
    EXPECT_EQ(looping(), 1);

    Find("Script").Destroy();
    Step(2);
    EXPECT_EQ(looping(), 0);
}

/// Clips that work on objects of a scene, without a player.
using ObjectClips = ScriptTest;

TEST_F(ObjectClips, ThePoolKeepsTheLatestAndSparesTheKinematic)
{
    Write("test/Loose", R"({ "type": "Template", "components": { "RigidBody": { "gravity": false } } })");
    Write("test/Held", R"({ "type": "Template", "components": { "RigidBody": { "kinematic": true } } })");
    WriteTimeline(
        "Timeline",
        {R"({ "type": "SpawnPrefabAsset", "start": 0.1, "_prefabToSpawn": ["test/Loose"], "_numOfPrefabsToSpawn": 11,
               "_objectPosition": "Spot", "_offset": [0, 1, 0], "_randomSpawnArea": [2, 0, 2] },
             { "type": "SpawnPrefabAsset", "start": 0.3, "_prefabToSpawn": ["test/Held"], "_prefabPoolSize": 3,
               "_numOfPrefabsToSpawn": 6, "_objectPosition": "Spot", "_orientationAsObject": true, "_createInsideParent": true })"});
    Load(R"({ "name": "Spot", "position": [1, 2, 3] },
            { "name": "Director", "components": { "PlayableDirector": { "timeline": "Timeline", "playOnEnable": true,
                                                                          "references": { "Spot": "Spot" } } } })");
    // This stops between the clips at 0.1 and 0.3, so only loose spawns are there to count. Eleven
    // were asked for and 10 remain: the pool took one back.
    StepSeconds(0.2f);
    const std::vector<SpawnedObject*> loose = FindComponents<SpawnedObject>();
    ASSERT_EQ(loose.size(), 10);
    for (const SpawnedObject* spawn : loose) {
        // Spot at (1, 2, 3) plus the offset gives y = 2 + 1 = 3, which is exact because gravity is
        // off and the spawn area has no height. An area 2 wide spreads x and z by 1 to either
        // side.
        const Vec3 at = spawn->transform().position();
        EXPECT_LE(std::abs(at.x - 1), 1);
        EXPECT_EQ(at.y, 3);
        EXPECT_LE(std::abs(at.z - 3), 1);
    }

    // Kinematic spawns are never taken back: the pool fills, and later ones are no longer counted.
    StepSeconds(0.2f);
    // These are the 10 loose ones and all 6 held ones, although the second pool is set to 3.
    EXPECT_EQ(FindComponents<SpawnedObject>().size(), 16);
}

/// Four dials, each driven by a clip that ends on the value after its name and then wraps or snaps it.
TEST_F(ObjectClips, AControlFollowsItsCurveAndEndsWrappedOrSnapped)
{
    const auto dial = [](std::string_view name) {
        // Limits of 500 either way leave room for 400 and 330, so the limits do not alter what the
        // clip sets.
        return fmt::format(
            R"({{ "name": "{}", "components": {{ "DRELK_ArtificialRotator": {{ "axis": "Y", "limits": [-500, 500] }} }} }})",
            name);
    };
    const auto clip = [](std::string_view dial, float value, std::string_view ending) {
        // The curve runs from 0 to value over the clip's one second. The ending is pasted in as
        // raw JSON fields and must be valid as such.
        return fmt::format(R"({{ "type": "ControllableValueAsset", "start": 0.2, "duration": 1, "_mode": "Absolute",
            "_curve": [[0, 0], [1, {}]], "_controllableObject": "{}", {} }})",
                           value, dial, ending);
    };
    WriteTimeline("Timeline", {clip("Up", 0.6f, R"("_snapToValue": true, "_snapDivisionSize": 0.25)") + "," +
                               clip("Down", -0.6f, R"("_snapToValue": true, "_snapDivisionSize": 0.25)") + "," +
                               clip("Over", 400, R"("_limitToFirstRotation": true, "_rotationPeriod": 360)") + "," +
                               clip("Under", -30, R"("_limitToFirstRotation": true, "_rotationPeriod": 360)")});
    Load(dial("Up") + "," + dial("Down") + "," + dial("Over") + "," + dial("Under") + R"(,
        { "name": "Director", "components": { "PlayableDirector": { "timeline": "Timeline", "playOnEnable": true,
            "references": { "Up": "Up", "Down": "Down", "Over": "Over", "Under": "Under" } } } })");
    const auto value = [&](std::string_view name) { return Find<DRELK_BaseControllable>(name).GetValue(); };

    // Half way through the clip, which runs from 0.2 to 1.2, Over is at half of 400. The allowance
    // of 20 equals 0.05 s of travel.
    StepSeconds(0.7f);
    EXPECT_NEAR(value("Over"), 200, 20);
    StepSeconds(1);
    // Snapping in steps of 0.25 is not mirrored about zero: 0.6 ends on 0.5, but -0.6 on -0.25.
    EXPECT_NEAR(value("Up"), 0.5f, 1e-4f);
    EXPECT_NEAR(value("Down"), -0.25f, 1e-4f);
    // One period is taken off or added: 400 - 360 = 40, and -30 + 360 = 330.
    EXPECT_NEAR(value("Over"), 40, 1e-3f);
    EXPECT_NEAR(value("Under"), 330, 1e-3f);
}

/// A fast move takes steps longer than the distance at which it counts as arrived. It must still arrive, and not
/// swing about the point for ever.
TEST_F(ObjectClips, AFastMoveArrivesWithoutOvershooting)
{
    // At 72 frames a second, 60 m/s makes steps of 0.83 m. Twelve of them reach 10.0, still 0.4
    // short of the goal and outside the arrival distance of 0.3. A full thirteenth would land at
    // 10.83, which is 0.43 too far, and the next would lead back to 10.0. The last step has to be
    // cut to the distance left.
    WriteTimeline("Timeline", {R"({ "type": "MoveToPointAsset", "start": 0.1, "duration": 0.2, "_objectToMove": "Box",
                                    "_targetPoint": "Goal", "_velocity": 60, "_pauseUntilTarget": true })"});
    Load(R"({ "name": "Player", "components": { "HealthBar": { "_isPlayer": true, "_initialHitPoints": 1,
                                                              "_fullHitPoints": 1 } } },
            { "name": "Box" }, { "name": "Goal", "position": [0, 0, 10.4] },
            { "name": "Director", "components": { "PlayableDirector": { "timeline": "Timeline", "playOnEnable": true,
                                                                          "references": { "Box": "Box", "Goal": "Goal" } } } })");
    // The clip ends at 0.3 and holds the director there, so a time past 0.4 means that the box has
    // arrived. The result is kept in a variable because a failed ASSERT returns at once, and the
    // errors have to be taken before that.
    const bool resumed = StepUntil([&] { return Find<PlayableDirector>("Director").time() > 0.4; }, 3);
    TakeErrors();  // this scene has no sound effects to play
    ASSERT_TRUE(resumed);
    const float z = Find("Box").transform().position().z;
    EXPECT_GE(z, 10.4f - 0.3f);
    EXPECT_LE(z, 10.4f);
}

}
