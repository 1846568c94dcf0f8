/*
 * Fires the shipped blaster in a simple range and checks its heat, hits, effects and sounds, then
 * the parts around it: the lifetime manager, an object that turns towards a target, and the
 * content check. StartArmed puts the blaster in the right hand with the target 6 m ahead; a test
 * then aims, presses or clicks the trigger, and may count shots with ShotsOver. Those counts build
 * on one another, since a shot already counted is left out of the next.
 */
#include "engine/data/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Rectangle.h"
#include "game/audio/SoundEffectSystem.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/health/HitZone.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "game/enemies/weapons/PlayerWeaponFire.h"
#include "game/enemies/weapons/Projectile.h"
#include "support/Screenshot.h"
#include "support/ToolkitTest.h"
#include "toolkit/rig/PlayerRig.h"

#include <set>

namespace qel {
namespace {

class Weapons : public ToolkitTest {
protected:
    /// The player holds the shipped blaster in the right hand, with a target 6 m ahead that takes every hit.
    void StartArmed(std::string_view more = "", bool withManager = true)
    {
        Load(R"({ "template": "common/audio/SoundEffects" })");
        // Core's box is 0.6 m deep around z = 6, so a shot from the player meets it at about z =
        // 5.7. Core is a hit zone owned by Target, and a hit on it takes a point from both.
        std::string objects = R"(
            { "name": "Player", "components": { "HealthBar": { "_isPlayer": true, "_initialHitPoints": 5, "_fullHitPoints": 5 } } },
            { "name": "Stand", "template": "test/Block", "position": [0.25, 0.45, 0.45], "scale": [0.3, 0.9, 0.3] },
            { "name": "Blaster", "template": "common/weapons/Blaster", "position": [0.25, 1.0, 0.45] },
            { "name": "Target", "position": [0, 1.4, 6], "components": { "HealthBar": { "_initialHitPoints": 10, "_fullHitPoints": 10 } },
              "children": [{ "name": "Core", "layer": "PlayerDamage", "components": {
                  "BoxCollider": { "size": [0.6, 0.6, 0.6], "trigger": true },
                  "HitZone": { "_initialHitPoints": 2, "_owner": "Target" } } }] })";
        if (withManager)
            objects +=
                R"(, { "name": "Lifetime", "components": { "LifetimeObjectManager": { "_updateInterval": 0.5 } } })";
        Start(objects + std::string(more));
        player.LookAt({0, 1.4f, 6});
        player.Grab(Find("Blaster/Grip").transform().position());
        player.Reach({0.2f, 1.3f, 0.4f});
    }

    PlayerWeaponFire& blaster() { return Find<PlayerWeaponFire>("Muzzle"); }

    /// Steps the engine for at least a frame, counting the shots that were fired meanwhile.
    int ShotsOver(float seconds)
    {
        // A shot is known by the generation of its handle, so it counts once however long it
        // lives. The loop steps first and tests after, which makes ShotsOver(0) run a single
        // frame; the 0.001 s taken off keeps rounding in the clock from adding one.
        const size_t before = _seen.size();
        const double end = Time::now() + seconds - 0.001;
        do {
            Step();
            for (Projectile* shot : FindComponents<Projectile>())
                _seen.insert(shot->handle().generation);
        } while (Time::now() < end);
        return int(_seen.size() - before);
    }

    int ChannelsOnBlaster()
    {
        return SoundEffectSystem::instance()->GetChannelCountForObject(Find("Muzzle").transform());
    }

private:
    std::set<uint64_t> _seen;
};

TEST_F(Weapons, HeldDownTheBlasterOverheatsAndFiresAgainOnceCool)
{
    StartArmed();
    player.Aim({0, 20, 6});  // at the sky, so that every shot lives on
    player.Press(ControllerButton::Trigger);
    int shots = 0;
    while (!blaster().overheated() && Time::now() < 10)
        shots += ShotsOver(0);
    EXPECT_NEAR(shots, 11, 1);          // 0.2 s is not a whole number of frames
    EXPECT_EQ(ChannelsOnBlaster(), 1);  // the overheat sound
    EXPECT_EQ(Find("Muzzle").GetComponentsInChildren<LifetimeObject>().size(), 1);
    EXPECT_NEAR(Find<Rectangle>("Heat").size().x, 56, 3);

    // It cools at 0.3 a second, and stays silent meanwhile however long the button is held.
    EXPECT_EQ(ShotsOver(3.2f), 0);
    // At that pace 3.2 s sheds 0.96 of the heat and the next 0.3 s brings it to 1.05, so a heat
    // that starts at 1 runs out between the two checks, after about 3.33 s.
    EXPECT_TRUE(blaster().overheated());
    EXPECT_GT(ShotsOver(0.3f), 0);
    EXPECT_FALSE(blaster().overheated());
    EXPECT_GE(ChannelsOnBlaster(), 1);  // the cooled-down sound
    player.Release(ControllerButton::Trigger);
}

TEST_F(Weapons, ATapWeaponFiresOncePerPressUntilItsBonusEnds)
{
    StartArmed();
    player.Aim({0, 20, 6});
    PlayerWeaponFire::WeaponParams tap;
    tap._buttonHold = false;
    tap._projectilePrefab = blaster().currentWeapon()._projectilePrefab;
    PlayerWeaponFire::instance()->SetWeaponBonus(tap, 2);

    player.Press(ControllerButton::Trigger);
    EXPECT_EQ(ShotsOver(1), 1);
    player.Release(ControllerButton::Trigger);
    player.Click(ControllerButton::Trigger);
    EXPECT_EQ(ShotsOver(0.2f), 1);

    // About 1.2 s of the bonus's 2 s have passed, so this second outlasts it.
    StepSeconds(1);
    player.Press(ControllerButton::Trigger);
    EXPECT_EQ(ShotsOver(1), 5);  // the default weapon again, every 0.2 s
    player.Release(ControllerButton::Trigger);
}

TEST_F(Weapons, AShotHitsAZoneThroughWhatItIgnoresAndLingersHidden)
{
    StartArmed(
        R"(, { "name": "Screen", "layer": "PlayerFiringIgnore", "template": "test/Block", "position": [0, 1.4, 3],
                      "scale": [2, 2, 0.1] })");
    player.Aim({0, 1.4f, 6});
    player.Click(ControllerButton::Trigger);
    ASSERT_TRUE(StepUntil([&] { return Find<HealthBar>("Target").hitPoints() < 10; }, 2));
    EXPECT_EQ(Find<HealthBar>("Target").hitPoints(), 9);
    EXPECT_EQ(Find<HitZone>("Core").hitPoints(), 1);

    Projectile& shot = Find<Projectile>();
    EXPECT_TRUE(shot.hit());
    EXPECT_EQ(shot.transform().parent(), &Find("Lifetime").transform());
    EXPECT_LT(std::abs(shot.transform().position().z - 5.7f), 0.4f);
    EXPECT_FALSE(Find<Renderer>("Glow").isEnabled());
    // The impact is where the zone was met, and the manager sweeps it.
    EXPECT_EQ(Find<LifetimeObjectManager>("Lifetime").lifetimeObjectCount(), 2);
    StepSeconds(3.9f);
    // The hit shot keeps its own time: it is still there at 3.9 s, when the manager has nothing
    // left on its list, and is gone by 4.1 s.
    EXPECT_EQ(FindComponents<Projectile>().size(), 1);
    EXPECT_EQ(Find<LifetimeObjectManager>("Lifetime").lifetimeObjectCount(), 0);
    StepSeconds(0.2f);
    EXPECT_THAT(FindComponents<Projectile>(), IsEmpty());
}

TEST_F(Weapons, AShotThatHurtsStrikesBrightAndOneThatDoesNotOnlyKnocks)
{
    StartArmed(R"(, { "name": "Wall", "template": "test/Block", "position": [-3, 1.4, 6], "scale": [2, 2, 0.2] })");
    // Swept effects are first made inactive and destroyed later, so one left from the earlier pass
    // may be found but does not count.
    const auto spawned = [&](std::string_view effect) {
        const Object* found = FindObject(std::string(effect) + "(Clone)");
        return found && found->isActiveInHierarchy();
    };
    for (const auto& [at, hurts] : {std::pair(Vec3(0, 1.4f, 6), true), {Vec3(-3, 1.4f, 6), false}}) {
        SCOPED_TRACE(hurts ? "at the target" : "at the wall");
        player.Aim(at);
        player.Click(ControllerButton::Trigger);
        ASSERT_TRUE(StepUntil([&] { return spawned("Strike") || spawned("Impact"); }, 2));
        EXPECT_EQ(spawned("Strike"), hurts);
        EXPECT_EQ(spawned("Impact"), !hurts);
        // This gives the first pass's effects time to be swept; a Strike still active would fail
        // the pass at the wall.
        StepSeconds(1);
    }
}

TEST_F(Weapons, AShotLaunchedInsideAZoneHitsItAtOnce)
{
    StartArmed();
    // The box reaches 0.3 m each way, so its near side is level with the hand, and the muzzle,
    // further forward, starts inside it. The hit has to count without any wait after the click.
    Find("Target").transform().setPosition(PlayerRig::controller(Hand::Right)->position() + Vec3(0, 0, 0.3f));
    player.Click(ControllerButton::Trigger);
    EXPECT_EQ(Find<HealthBar>("Target").hitPoints(), 9);
}

TEST_F(Weapons, NoShotWhileThePlayerIsDeadAndWithoutAManagerShotsGoToTheTop)
{
    StartArmed("", false);
    player.Aim({0, 20, 6});
    player.Click(ControllerButton::Trigger);
    const std::vector<Projectile*> shots = FindComponents<Projectile>();
    ASSERT_EQ(shots.size(), 1);
    EXPECT_EQ(shots[0]->transform().parent(), nullptr);
    // Its effects go under it, and under its parent.
    EXPECT_TRUE(shots[0]->object().FindChild("Muzzle(Clone)"));

    Find<HealthBar>("Player").Kill(nullptr);
    StepSeconds(0.3f);
    // This count takes in the shot fired before the death, so that the 0 below means that the
    // second click fired nothing.
    EXPECT_EQ(ShotsOver(0.3f), 1);  // the one in flight
    player.Click(ControllerButton::Trigger);
    EXPECT_EQ(ShotsOver(0.3f), 0);
}

TEST_F(Weapons, TheManagerForgetsWhatIsGoneAndSweepsWhatIsDue)
{
    Write(
        "test/Ember",
        R"({ "type": "Template", "components": { "LifetimeObject": { "_lifetimeDuration": 0.2, "_selfDestruct": true } } })");
    Write("test/Ash", R"({ "type": "Template", "components": { "LifetimeObject": { "_lifetimeDuration": 1 } } })");
    Write("test/Plain", R"({ "type": "Template" })");
    Start(R"({ "name": "Lifetime", "components": { "LifetimeObjectManager": { "_updateInterval": 0.5 } } })");
    auto& manager = Find<LifetimeObjectManager>();
    for (const char* name : {"test/Ember", "test/Ash", "test/Plain"})
        LifetimeObjectManager::Spawn(&manager, Assets::Load<Template>(name), {}, {}, true);
    // Plain has no LifetimeObject, so the manager does not list it.
    EXPECT_EQ(manager.lifetimeObjectCount(), 2);

    // The ember ends itself at 0.2 s and has left the list by 0.6 s. The ash is due at 1 s, and
    // with a sweep every 0.5 s it is off the list by 1.2 s. Sweeping makes it inactive and it is
    // destroyed within the next 2.1 s, so the reference ash must not be used after that.
    StepSeconds(0.6f);
    EXPECT_EQ(manager.lifetimeObjectCount(), 1);  // the ember went by itself
    StepSeconds(0.6f);
    EXPECT_EQ(manager.lifetimeObjectCount(), 0);
    Object& ash = *Find("Lifetime").FindChild("Ash(Clone)");
    EXPECT_FALSE(ash.isActiveSelf());
    StepSeconds(2.1f);
    EXPECT_FALSE(Find("Lifetime").FindChild("Ash(Clone)"));
}

TEST_F(Weapons, TheBlasterAndItsBoltCanBeSeen)
{
    StartArmed();
    player.Reach({0.35f, 1.25f, 0.45f});
    player.Aim({-4, 1.5f, 5});
    Screenshot::UseEyesOf(256);
    const auto glowing = [](Colour c) { return c.r > 0.8f && c.r > c.b + 0.2f; };
    const auto metal = [](Colour c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; };
    // Something in view may glow already, so the bolt is judged by how much it adds to this.
    const float before = Screenshot().Coverage(glowing);
    EXPECT_GT(Screenshot().Coverage(metal), 0.01f);  // the blaster in the hand

    player.Click(ControllerButton::Trigger);
    Step(2);
    EXPECT_GT(Screenshot().Coverage(glowing), before + 0.0002f);
}

TEST_F(Weapons, AnAimedObjectTurnsTowardsItsTargetAtItsOwnPace)
{
    Start(R"({ "name": "Mark", "position": [5, 0, 0] },
             { "name": "Mount", "rotation": [0, 30, 0], "children": [
               { "name": "Gun", "components": { "PointAtTarget": { "_maxTurnSpeed": 45 } } },
               { "name": "Snap", "components": { "PointAtTarget": { "_target": "Mark", "_offset": [0, 10, 0] } } }] })");
    auto& gun = Find<PointAtTarget>("Gun");
    // With no target the gun keeps its parent's yaw of 30. Snap sets no turn speed and is there
    // from the start: the mark lies at 90 degrees, and its offset adds 10, which makes 100.
    EXPECT_THAT(gun.transform().forward(), Near(Euler(0, 30, 0) * kForward));
    EXPECT_THAT(Find("Snap").transform().forward(), Near(Euler(0, 100, 0) * kForward));

    gun.setTarget(&Find("Mark").transform());
    StepSeconds(1);
    // One second at 45 degrees a second takes the gun from 30 to 75; the next would reach 120, but
    // it stops at the mark's 90.
    EXPECT_THAT(gun.transform().forward(), Near(Euler(0, 75, 0) * kForward, 0.02f));
    StepSeconds(1);
    EXPECT_THAT(gun.transform().forward(), Near(kRight));
}

TEST_F(Weapons, TheCookerRefusesABlasterOrAShotThatCannotWork)
{
    options.checkContent = true;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("PlayerWeaponFire": { "_defaultWeapon": { "_projectilePrefab": "common/weapons/Bolt" } })",
         "needs a \"_fireButton\""},
        {R"("PlayerWeaponFire": { "_fireButton": "Trigger" })", "needs a \"_projectilePrefab\""},
        {R"("PlayerWeaponFire": { "_fireButton": "Trigger", "_defaultWeapon": { "_projectilePrefab": "common/weapons/Bolt" },
            "_overheatSoundName": "Fizz" })",
         "no bank has the sound \"Fizz\""},
        {R"("Projectile": { "_triggerLayerName": "Enemies" })", "no layer \"Enemies\""},
    };
    // Each case lacks or misnames one thing, and the error must say which. The shipped blaster,
    // loaded after them, has to give no error, which shows that the checks accept content that
    // works.
    for (const auto& [components, error] : cases)
        EXPECT_THAT(LoadError(fmt::format(R"({{ "components": {{ {} }} }})", components)), HasSubstr(error))
            << components;
    EXPECT_EQ(LoadError(R"({ "template": "common/weapons/Blaster" })"), "");
}

}
}
