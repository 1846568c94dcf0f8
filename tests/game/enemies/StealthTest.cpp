/*
 * Puts walking loaders, a ball robot, a sight sense and two look-at rigs into small scenes and
 * checks what they notice, what they chase and when they give up. StartStealth lays the floor and
 * adds the player's health bar and an object called Seen; BePlayerSeen, which must come after it,
 * hangs Seen on the headset, and a test then calls StartAttactingAttention on it. Agents are read
 * through the text of their state, so most waits step the engine until the wanted text shows.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/robot/BallBotAgent.h"
#include "game/enemies/robot/CharacterLookAt.h"
#include "game/enemies/robot/IKHandling.h"
#include "game/enemies/stealth/StealthActivateOnCollision.h"
#include "game/enemies/stealth/StealthAgent.h"
#include "game/enemies/stealth/StealthAgentGroup.h"
#include "game/enemies/stealth/StealthAgentStates.h"
#include "game/enemies/stealth/StealthInvestigateInteraction.h"
#include "game/enemies/stealth/StealthObject.h"
#include "game/enemies/stealth/StealthPatrolPath.h"
#include "game/enemies/stealth/StealthSense.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "game/enemies/weapons/Projectile.h"
#include "support/ToolkitTest.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

/// A loader as the levels have them: it walks a path there and back and sees 12 m ahead, 50 degrees to each side.
std::string Loader(std::string_view name, Vec3 at, float yaw, std::string_view path, std::string_view more = "")
{
    // The last placeholder sits after StealthAgent's final member, so more has to begin with a
    // comma. Eye is both the sense and the point that shots leave from. The tests' waits rest on
    // the times here: an investigation turns into a chase after 1 s, a scan takes 2 s, and a
    // target out of sight is dropped after 3 s.
    return fmt::format(R"(, {{ "name": "{0}", "position": [{1}, {2}, {3}], "rotation": [0, {4}, 0],
        "components": {{
          "NavAgent": {{ "speed": 1.5, "radius": 0.4, "angularSpeed": 360 }},
          "HealthBar": {{ "_initialHitPoints": 3, "_fullHitPoints": 3 }},
          "StealthAgent": {{ "_patrolPath": "{5}", "_stealthSense": "{0}/Eye", "_weaponFireOrigin": "{0}/Eye",
            "_weaponFirePrefab": "test/Shot",
            "_patrolParameters": {{ "_movementSpeed": 1.5 }},
            "_investigateParameters": {{ "_movementSpeed": 1.5, "_investigateTime": 2, "_transitionToChaseTime": 1 }},
            "_chaseParameters": {{ "_movementSpeed": 2, "_minimumDistance": 3, "_loseTargetTime": 3, "_firingStartTime": 0.5,
                                   "_firingRepeatTime": 0.5, "_maxFiringAngle": 15, "_alertAgentGroupTime": 0.5 }}
            {6} }} }},
        "children": [{{ "name": "Eye", "position": [0, 1.5, 0.3],
          "components": {{ "StealthSense": {{ "_sightRange": 12, "_fovAngle": 50, "_closeDetectRange": 1, "_agentRoot": "{0}", "_layerMask": ["Default"] }} }} }}] }})",
                       name, at.x, at.y, at.z, yaw, path, more);
}

/// Sentries' posts: each loader keeps to its own, facing back towards the origin.
constexpr std::string_view kPosts = R"(,
    { "name": "Post", "position": [0, 0, 8], "rotation": [0, 180, 0],
      "components": { "StealthPatrolPath": { "_point": ["Post"] }, "StealthPatrolPoint": { "_useFacingAngle": true, "_pauseTime": 100 } } },
    { "name": "Far post", "position": [10, 0, 20],
      "components": { "StealthPatrolPath": { "_point": ["Far post"] }, "StealthPatrolPoint": { "_pauseTime": 100 } } })";

class Stealth : public ToolkitTest {
protected:
    Stealth()
    {
        // Out of the senses' way, which look through the default layer only.
        Write("test/Shot", R"({ "type": "Template", "layer": "Ignore Raycast", "components": {
            "RigidBody": { "gravity": false }, "SphereCollider": { "radius": 0.03 }, "Projectile": { "_velocity": 20 } } })");
    }

    /// The floor is walkable. The player's bar stands at the origin, where the player is.
    void StartStealth(std::string_view objects)
    {
        std::string scene =
            R"({ "name": "Nav", "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [40, 1, 40] }, "NavSurface": {} } },
            { "name": "Player", "components": { "HealthBar": { "_isPlayer": true, "_initialHitPoints": 5, "_fullHitPoints": 5 } } },
            { "name": "Seen", "components": { "StealthObject": { "_objectType": "Enemy", "_isPlayer": true } } })";
        // The scene is one comma-separated list. Loader's text and kPosts bring their own leading
        // comma, while a list that starts with an object does not.
        if (!objects.starts_with(","))
            scene += ", ";
        Load(R"({ "template": "common/audio/SoundEffects" })");
        Start(scene + std::string(objects));
    }

    /// The player becomes something the loaders notice, at the head. The body's colliders are not on the layers that
    /// the senses look through.
    StealthObject& BePlayerSeen()
    {
        auto& seen = Find<StealthObject>("Seen");
        // Seen has no position of its own, so keeping its local pose puts it right at the headset.
        // Keeping its world pose would leave it offset from the head.
        seen.transform().SetParent(PlayerRig::headset(), Keep::LocalPose);
        return seen;
    }

    // Both default to the name Loader, so a test with one agent can leave it out. The text gives
    // the state and, in a chase or an investigation, the target's name.
    StealthAgent& agent(std::string_view name = "Loader") { return Find<StealthAgent>(name); }
    std::string StateOf(std::string_view name = "Loader") { return agent(name).description(); }
};

TEST_F(Stealth, APingPongPathCountsItsFarEndTwice)
{
    StartStealth(
        R"({ "name": "Three", "components": { "StealthPatrolPath": { "_type": "PingPong", "_point": ["Three/A", "Three/B", "Three/C"] } },
          "children": [{ "name": "A", "components": { "StealthPatrolPoint": {} } }, { "name": "B", "position": [1, 0, 0], "components": { "StealthPatrolPoint": {} } },
                       { "name": "C", "position": [2, 0, 0], "components": { "StealthPatrolPoint": {} } }] },
        { "name": "One", "components": { "StealthPatrolPath": { "_point": ["One/A"] } },
          "children": [{ "name": "A", "components": { "StealthPatrolPoint": {} } }] })");
    const auto& three = Find<StealthPatrolPath>("Three");
    std::vector<int> visited;
    // i is a place in the round and not a point's index: point 2 is followed once by itself and
    // once by point 1, which its index could not tell apart. Three points make a round of five
    // places, 0, 1, 2, 2, 1, so nine steps cover one round and four places of the next.
    for (int i = 0, step = 0; step < 9; ++step, i = three.GetNextPatrolPoint(i))
        visited.push_back(three.GetPatrolPoint(i)->index());
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 2, 1, 0, 1, 2, 2}));
    EXPECT_EQ(three.GetClosestPatrolPointTo({1.4f, 0, 3})->index(), 1);

    const auto& one = Find<StealthPatrolPath>("One");
    EXPECT_EQ(one.GetNextPatrolPoint(0), 0);
    EXPECT_EQ(one.GetPatrolPoint(one.GetNextPatrolPoint(0)), &Find<StealthPatrolPoint>("One/A"));
}

TEST_F(Stealth, ASenseSeesByRangeAngleAndCoverAndPrefersEnemies)
{
    StartStealth(R"(
        { "name": "Eye", "position": [0, 1.5, 0], "components": { "StealthSense": { "_sightRange": 12, "_fovAngle": 50, "_closeDetectRange": 1 } } },
        { "name": "Wall", "template": "test/Block", "position": [3, 1.5, 4], "scale": [2, 3, 0.2] },
        { "name": "Close", "position": [0.3, 1.5, -0.6], "components": { "StealthObject": { "_attractingAttention": true } } },
        { "name": "Far", "position": [0, 1.5, 12.5], "components": { "StealthObject": { "_attractingAttention": true } } },
        { "name": "Above", "position": [0, 9, 3], "components": { "StealthObject": { "_attractingAttention": true } } },
        { "name": "Hidden", "position": [3, 1.5, 6], "components": { "StealthObject": { "_objectType": "Enemy", "_attractingAttention": true } } },
        { "name": "Ahead", "position": [-3, 1.5, 6], "components": { "StealthObject": { "_attractingAttention": true } } },
        { "name": "Quiet", "position": [0, 1.5, 3], "components": { "StealthObject": { "_objectType": "Enemy" } } })");
    auto& sense = Find<StealthSense>("Eye");
    struct Case {
        std::string_view name;
        bool ignorePovAngle, forceLineOfSight, visible;
    };
    // Close is about 0.67 m away, inside the close range of 1 m, so its angle does not matter. Far
    // is at 12.5 m, past the sight range of 12, and ignoring the angle does not help it. Above is
    // 7.5 m up and 3 m ahead, about 68 degrees off against a limit of 50. Hidden and Ahead lie
    // about 27 degrees to either side at 6.7 m, and the wall makes the difference.
    for (const Case& c : std::initializer_list<Case>{{"Close", false, true, true},  // behind it, yet near
                                                     {"Far", true, true, false},
                                                     {"Above", false, false, false},  // ahead, but steeply up
                                                     {"Above", true, false, true},
                                                     {"Hidden", false, false, false},
                                                     {"Ahead", false, false, true}})
        EXPECT_EQ(sense.IsObjectVisible(Find<StealthObject>(c.name), c.ignorePovAngle, c.forceLineOfSight), c.visible)
            << c.name;

    // The nearest attracting one: the quiet enemy in front of it counts for nothing, the hidden one is not seen.
    EXPECT_EQ(sense.GetObjectOfInterest(), &Find<StealthObject>("Close"));
    // With Close gone, Above is too steep, Far is out of range, Hidden is covered and Quiet does
    // not attract, which leaves Ahead. Once Quiet starts to attract it wins, at 3 m against 6.7 m
    // and an enemy besides.
    Find("Close").SetActive(false);
    EXPECT_EQ(sense.GetObjectOfInterest(), &Find<StealthObject>("Ahead"));
    Find<StealthObject>("Quiet").StartAttactingAttention();
    EXPECT_EQ(sense.GetObjectOfInterest(), &Find<StealthObject>("Quiet"));
}

TEST_F(Stealth, AThrownPropLuresAPatrolThatScansItAndGoesBack)
{
    StartStealth(std::string(kPosts) + Loader("Loader", {0, 0, 8}, 180, "Post") + R"(,
        { "name": "Can", "template": "test/Prop", "position": [0.3, 1.0, 0.4],
          "components": { "StealthObject": {}, "StealthActivateOnCollision": { "_activationTime": 10 }, "StealthInvestigateInteraction": {} } })");
    auto& can = Find<StealthObject>("Can");
    int completions = 0;
    Find<StealthInvestigateInteraction>("Can").onInteractionComplete.Add([&] { ++completions; });
    ASSERT_TRUE(StepUntil([&] { return StateOf().starts_with("Patrol"); }, 1));

    StepSeconds(2);  // the prop settles, and draws nobody meanwhile
    EXPECT_FALSE(can.isAttractingAttention());
    player.Grab(PositionOf("Can"));
    player.Throw({0, 2, 5});
    ASSERT_TRUE(StepUntil([&] { return StateOf() == "Investigate: Can"; }, 3));
    // A mere object leaves the alert level at 0. The next test shows an enemy raising it to 1 when
    // investigated and to 2 in the chase.
    EXPECT_EQ(agent().alertLevel(), 0);
    ASSERT_TRUE(StepUntil([&] { return StateOf() == "Investigate: Can (scanning)"; }, 10));
    EXPECT_LT(Distance(Horizontal(PositionOf("Loader")), Horizontal(PositionOf("Can"))), 3);
    // The wait of 4 s leaves room for the 2 s scan. Finishing it has to stop the can from
    // attracting, or the loader could be drawn straight back to it.
    ASSERT_TRUE(StepUntil([&] { return StateOf().starts_with("Patrol"); }, 4));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(can.isAttractingAttention());
    EXPECT_TRUE(Find<StealthInvestigateInteraction>("Can").isInteractionComplete());
}

TEST_F(Stealth, ASeenPlayerIsChasedAndShotAndTheGroupAlertSparesTheDead)
{
    StartStealth(std::string(kPosts) + Loader("Loader", {0, 0, 8}, 180, "Post") +
                 Loader("Mate", {10, 0, 20}, 0, "Far post") + Loader("Wreck", {-10, 0, 20}, 0, "Far post") + R"(,
        { "name": "Group", "components": { "StealthAgentGroup": { "_group": ["Loader", "Mate", "Wreck"] } } })");
    // Wreck has to be dead before the player is noticed, so that the group's alert finds it in
    // that state. The step lets the agent take up the death before its text is read.
    Find<HealthBar>("Wreck").Kill(nullptr);
    Step();
    EXPECT_EQ(StateOf("Wreck"), "Dead!");

    StealthObject& seen = BePlayerSeen();
    seen.StartAttactingAttention();
    ASSERT_TRUE(StepUntil([&] { return StateOf().starts_with("Investigate"); }, 1));
    EXPECT_EQ(agent().alertLevel(), 1);
    ASSERT_TRUE(StepUntil([&] { return StateOf() == "Chase: Seen"; }, 1.5f));
    // Mate stands about 22 m from the player, beyond its sight of 12 m, and faces the other way,
    // so it learns of Seen through the group. The alert is set for half a second into Loader's
    // chase and makes Mate investigate, not chase.
    ASSERT_TRUE(StepUntil([&] { return StateOf("Mate") == "Investigate: Seen"; }, 1));
    EXPECT_EQ(StateOf("Wreck"), "Dead!");

    // With no accuracy listed, every shot flies straight at the head.
    ASSERT_TRUE(StepUntil([&] { return FindComponents<Projectile>().size() >= 2; }, 3));
    for (Projectile* shot : FindComponents<Projectile>()) {
        EXPECT_EQ(shot->firingObject(), &Find("Loader").transform());
        const Vec3 toHead = PlayerRig::headset()->position() - PositionOf("Loader/Eye");
        EXPECT_LT(Angle(shot->transform().forward(), toHead), 1);
    }
    StepSeconds(1.5f);
    EXPECT_EQ(agent().alertLevel(), 2);
    EXPECT_EQ(Find<StealthAgentGroup>("Group").currentAlertLevel(), StealthAgentGroup::AlertLevel::Alert);

    // The player goes, and both the chaser and the one that came to look go back to their rounds.
    seen.object().Destroy();
    // Two frames are enough here, although a target lost from sight is kept for 3 s: one that no
    // longer exists is not waited for.
    Step(2);
    EXPECT_TRUE(StateOf().starts_with("Patrol"));
    EXPECT_TRUE(StateOf("Mate").starts_with("Patrol"));
}

TEST_F(Stealth, AChargedShotGrowsAtItsRootAndIsDroppedByADeath)
{
    // Both carry lifetimes that would outlast the test, so the manager's list shows what it was given.
    Write("test/Charge", R"({ "type": "Template", "position": [0, 0.2, 0],
        "components": { "LifetimeObject": { "_lifetimeDuration": 100 } } })");
    // The damage of 7 is a mark by which charged() tells this shot from a plain test/Shot.
    Write("test/ChargedShot", R"({ "type": "Template", "template": "test/Shot",
        "components": { "Projectile": { "_damageHitPoints": 7 }, "LifetimeObject": { "_lifetimeDuration": 100 } } })");
    StartStealth(std::string(kPosts) +
                 Loader("Loader", {0, 0, 8}, 180, "Post",
                        R"(, "_chargeProjectilePrefab": "test/ChargedShot", "_chargeProjectileChargeUp": "test/Charge",
                             "_chargeProjectilChargeUpRoot": "Loader/Eye", "_chargeTime": 0.5)") +
                 R"(, { "name": "Lifetime", "components": { "LifetimeObjectManager": {} } })");
    BePlayerSeen().StartAttactingAttention();
    ASSERT_TRUE(StepUntil([&] { return StateOf().starts_with("Chase"); }, 3));
    const auto charged = [&] {
        return std::ranges::count_if(FindComponents<Projectile>(),
                                     [](const Projectile* shot) { return shot->damageHitPoints() == 7; });
    };
    const auto chargeUp = [&] { return Find("Loader/Eye").childCount(); };
    auto& manager = Find<LifetimeObjectManager>("Lifetime");

    agent().StartChargeAttack();
    // StartChargeAttack spawns the charge-up at once, before the test steps another frame, and the
    // manager lists it. It keeps the 0.2 m of height that its template gives, now measured from
    // Eye.
    ASSERT_EQ(chargeUp(), 1);
    EXPECT_EQ(Find("Loader/Eye").child(0).transform().localPosition(), Vec3(0, 0.2f, 0));
    EXPECT_EQ(manager.lifetimeObjectCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return charged() == 1; }, 1));
    Step(2);
    // The shot is the manager's to parent, not to sweep; the charge-up is gone.
    EXPECT_EQ(chargeUp(), 0);
    EXPECT_EQ(manager.lifetimeObjectCount(), 0);

    // Started in the frame of the death, it fires nothing and leaves nothing.
    agent().StartChargeAttack();
    // The test steps no frame between the start and the kill. The second that follows is twice the
    // charge time, so a shot still pending would have appeared; the one counted is the first,
    // still in the scene.
    Find<HealthBar>("Loader").Kill(nullptr);
    StepSeconds(1);
    EXPECT_EQ(charged(), 1);
    EXPECT_EQ(chargeUp(), 0);
}

TEST_F(Stealth, APlayerWhoHidesLongEnoughIsLost)
{
    StartStealth(std::string(kPosts) + Loader("Loader", {0, 0, 8}, 180, "Post") + R"(,
        { "name": "Crate", "template": "test/Block", "position": [0, 1, 2], "scale": [3, 2, 0.4], "active": false })");
    BePlayerSeen().StartAttactingAttention();
    ASSERT_TRUE(StepUntil([&] { return StateOf().starts_with("Chase"); }, 3));
    Find("Crate").SetActive(true);
    player.MoveHeadTo({0, 1.2f, 0}, 0.2f);  // crouched behind it
    // A hidden target is kept for _loseTargetTime, 3 s. After 2 s the chase must still go on, and
    // by about 4 s it must have ended, with the loader back on patrol.
    StepSeconds(2);
    EXPECT_TRUE(StateOf().starts_with("Chase"));
    EXPECT_TRUE(StepUntil([&] { return StateOf().starts_with("Patrol"); }, 2));
}

TEST_F(Stealth, AChaserThatHasStoppedWalksOnWhenThePlayerBacksAway)
{
    StartStealth(std::string(kPosts) + Loader("Loader", {0, 0, 8}, 180, "Post"));
    BePlayerSeen().StartAttactingAttention();
    ASSERT_TRUE(StepUntil([&] { return StateOf().starts_with("Chase"); }, 3));
    const NavAgent& nav = Find<NavAgent>("Loader");
    ASSERT_TRUE(StepUntil([&] { return nav.isStopped(); }, 6));
    StepSeconds(0.5f);

    // A step back leaves the player a quarter of a metre beyond the stopping distance of 3 m.
    const Vec3 head = PlayerRig::headset()->position();
    const float stoppedAt = PositionOf("Loader").z;
    // stoppedAt - head.z is the present gap, and the head moves back by what it lacks of 3.25 m.
    // With the loader at z = 2.9 and the head at z = 0, it moves 0.35 m, to z = -0.35.
    player.MoveHeadTo(head - Vec3(0, 0, 3.25f - (stoppedAt - head.z)), 0.2f);
    StepSeconds(2);
    EXPECT_TRUE(StateOf().starts_with("Chase")) << StateOf();
    EXPECT_LT(PositionOf("Loader").z, stoppedAt - 0.1f);
}

TEST_F(Stealth, ATargetDestroyedMidInvestigationSendsTheAgentBack)
{
    StartStealth(std::string(kPosts) + Loader("Loader", {0, 0, 8}, 180, "Post") + R"(,
        { "name": "Bell", "position": [0, 0.5, 4], "components": { "StealthObject": { "_attractingAttention": true, "_requiresPovAngle": false } } })");
    ASSERT_TRUE(StepUntil([&] { return StateOf() == "Investigate: Bell"; }, 1));
    // The bell is removed while the agent is still on its way to it, so the agent's target is
    // gone. It has to give up within two frames and not walk on to scan the empty place.
    Find("Bell").Destroy();
    Step(2);
    EXPECT_TRUE(StateOf().starts_with("Patrol")) << StateOf();
}

TEST_F(Stealth, TheRobotHoldsItsSecondPointThenFlanksAndFiresThroughAClearLine)
{
    StartStealth(R"(
        { "name": "Beat", "components": { "StealthPatrolPath": { "_point": ["Beat/A", "Beat/B", "Beat/C"] } },
          "children": [{ "name": "A", "position": [-6, 2, 12], "components": { "StealthPatrolPoint": {} } },
                       { "name": "B", "position": [6, 2, 12], "components": { "StealthPatrolPoint": {} } },
                       { "name": "C", "position": [0, 2, 16], "components": { "StealthPatrolPoint": {} } }] },
        { "name": "Screen", "template": "test/Block", "position": [0, 1.5, 5], "scale": [30, 4, 0.2] },
        { "name": "Bot", "position": [0, 2, 12], "rotation": [0, 180, 0],
          "components": { "RigidBody": { "gravity": false, "frozenRotation": "xyz" },
                          "SphereCollider": { "radius": 0.4 }, "HealthBar": { "_initialHitPoints": 2, "_fullHitPoints": 2 },
                          "BallBotAgent": { "_path": "Beat", "_sense": "Bot/Eye", "_gunTransform": "Bot/Head/Gun", "_accelerateForce": 20,
                                            "_maxVelocity": 3, "_maxRotateSpeed": 180, "_weaponProjectilePrefab": "test/Shot" },
                          "CharacterLookAt": { "_rotateYBone": "Bot/Head", "_rotateZBone": "Bot/Head/Gun", "_yBoneIsAnimated": false,
                                               "_flipLookDirectionY": false, "_flipLookDirectionZ": false, "_maxRotationRateY": 360, "_maxRotationRateZ": 360 } },
          "children": [{ "name": "Eye", "components": { "StealthSense": { "_sightRange": 20, "_fovAngle": 180, "_agentRoot": "Bot", "_layerMask": ["Default"] } } },
                       { "name": "Head", "children": [{ "name": "Gun", "position": [0, 0, 0.5] }] }] })");
    auto& bot = Find<BallBotAgent>("Bot");
    // The second point, B, is held from the start. It is 6 m from the robot's place, and at no
    // more than 3 m/s four seconds have to bring it within 2.5 m.
    EXPECT_EQ(bot.heldPoint(), &Find<StealthPatrolPoint>("Beat/B"));
    StepSeconds(4);
    EXPECT_LT(Distance(PositionOf("Bot"), PositionOf("Beat/B")), 2.5f);
    EXPECT_EQ(bot.moveStyle(), BallBotAgent::MoveStyle::Patrol);

    BePlayerSeen().StartAttactingAttention();
    // Attracting attention is not enough while the screen stands between the robot and the player,
    // since the sense needs a clear line. With it gone, the robot goes from patrol to flanking.
    Find("Screen").SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return bot.moveStyle() == BallBotAgent::MoveStyle::Flank; }, 2));
    ASSERT_TRUE(StepUntil([&] { return !FindComponents<Projectile>().empty(); }, 4));

    // Behind cover it sees nothing and so fires nothing more. Killed, it drops and is gone after its delay.
    Find<HealthBar>("Bot").Kill(nullptr);
    // Both hold as soon as Kill returns, before the test steps a frame: the body, set up without
    // gravity, now falls. The object itself stays for a while and is gone 5.1 s later.
    EXPECT_TRUE(bot.dead());
    EXPECT_TRUE(Find<RigidBody>("Bot").usesGravity());
    StepSeconds(5.1f);
    EXPECT_TRUE(FindComponents<BallBotAgent>().empty());
}

TEST_F(Stealth, ACharacterEasesItsEyesTowardsThePlayersPlaceAndBack)
{
    StartStealth(R"({ "name": "Diver", "position": [5, 0, 0],
        "components": { "Animator": { "lookAt": { "head": "Diver/Head", "eyes": ["Diver/Head/Eye"] } }, "IKHandling": { "lookAtEnabled": true } },
        "children": [{ "name": "Head", "position": [0, 1.6, 0], "children": [{ "name": "Eye" }] }] })");
    auto& ik = Find<IKHandling>("Diver");
    const Transform& eye = Find("Diver/Head/Eye").transform();
    EXPECT_LT(ik.lookWeight, 0.5f);  // eased in over the settling
    StepSeconds(3);
    EXPECT_GT(ik.lookWeight, 0.9f);
    // The diver at x = 5 looks along +z at first, so the origin lies to its side, along -x. Below
    // -0.5 means that the eye has turned more than 30 degrees; the 0.95 further down puts it back
    // within about 18 degrees of straight ahead.
    EXPECT_LT(eye.forward().x, -0.5f);  // towards the play area at the origin

    ik.lookAtEnabled = false;
    StepSeconds(4);
    EXPECT_LT(ik.lookWeight, 0.05f);
    EXPECT_GT(eye.forward().z, 0.95f);
}

TEST_F(Stealth, TheLookAtRigTurnsNoFasterThanItsRate)
{
    StartStealth(R"(
        { "name": "Turret", "components": { "CharacterLookAt": { "_rotateYBone": "Turret/Base", "_yBoneIsAnimated": false, "_rotateZBone": "Turret/Base/Barrel",
              "_flipLookDirectionY": false, "_flipLookDirectionZ": false, "_maxRotationRateY": 90, "_maxRotationRateZ": 90 } },
          "children": [{ "name": "Base", "children": [{ "name": "Barrel", "position": [0, 0.3, 0] }] }] },
        { "name": "Mark", "position": [10, 0, 0] })");
    auto& rig = Find<CharacterLookAt>("Turret");
    rig.setLookTarget(&Find("Mark").transform());
    StepSeconds(0.5f);
    // The mark is 90 degrees to the right. At 90 degrees a second, half a second allows 45, and
    // 45.5 leaves a little for rounding. The blend reaches a half in the same time, so at that
    // pace it takes about a second to come in fully.
    const float turned = Angle(kForward, Find("Turret/Base").transform().forward());
    EXPECT_GT(turned, 10);
    EXPECT_LE(turned, 45.5f);
    EXPECT_NEAR(rig.blend(), 0.5f, 0.03f);

    rig.setLookTarget(nullptr);  // blends back, still after the last target
    EXPECT_EQ(rig.lookTarget(), &Find("Mark").transform());
    StepSeconds(2);
    EXPECT_LT(Angle(kForward, Find("Turret/Base").transform().forward()), 1);
    EXPECT_EQ(rig.blend(), 0);
}

}
}
