/*
 * Checks health bars and the things that feed or follow them: hit zones, damage colliders and
 * health interactions. A recorder component listens to a bar and notes each call with the hit
 * points of that moment, which lets tests compare exact sequences. Damage reaches the bar directly
 * or through a zone that passes it on, the listeners hear it, and at zero the destruction effects
 * run. The enemy's journal is emptied whenever it is taken, so a check sees what came since the
 * last one.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/enemies/health/EnemyHealthInteraction.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/health/HitZone.h"
#include "game/enemies/weapons/LifetimeObjectManager.h"
#include "support/Near.h"
#include "support/ToolkitTest.h"

namespace qel {

/// Notes what a health bar tells it, and can hit back at the bar while it is being destroyed.
class DamageRecorder final : public Component, public IDamageable {
public:
    static void Describe(TypeBuilder<DamageRecorder>& type)
    {
        // These names are the keys by which the JSON scenes fill in the fields.
        type.Field("bar", &DamageRecorder::bar).Field("damageWhenDestroyed", &DamageRecorder::damageWhenDestroyed);
    }

    void OnFirstFrame() override
    {
        // A recorder on the bar's own object is heard without registering: the enemy's journal
        // holds each hit once. One elsewhere has to add itself.
        if (bar && &bar->object() != &object())
            bar->AddDamageable(*this);
    }

    void OnDamaged(float hp, Transform*) override
    {
        // The bar calls this before it subtracts, so the points noted are those from before the
        // hit.
        journal.push_back(fmt::format("hit {} at {}", hp, bar->hitPoints()));
    }

    void OnDestroyed(Transform* source) override
    {
        // A null source is written as "-". At this moment the bar is neither alive nor dead, and
        // the tests rely on seeing both as false.
        journal.push_back(fmt::format("destroyed by {} at {} alive {} dead {}", source ? source->object().name() : "-",
                                      bar->hitPoints(), bar->alive(), bar->dead()));
        // Calls back into the bar in the middle of its destruction. This does not go round in
        // circles, because the bar does not announce its destruction a second time.
        if (damageWhenDestroyed != 0)
            bar->ApplyDamage(damageWhenDestroyed, nullptr);
    }

    Ref<HealthBar> bar;
    float damageWhenDestroyed = 0;
    std::vector<std::string> journal;
};

namespace {

class Health : public ToolkitTest {
protected:
    Health()
    {
        // The type must be registered before a scene names it, and the template must exist before
        // an enemy spawns it.
        Register<DamageRecorder>();
        Write("test/Spark",
              R"({ "type": "Template", "components": { "LifetimeObject": { "_lifetimeDuration": 1 } } })");
    }

    /// An enemy of 3 hit points that recharges 1 a second after a quiet second. Its destruction switches its lamps,
    /// spawns a spark, pushes it up and switches its colliders off.
    void StartEnemy(std::string_view more = "")
    {
        // The text in more is appended after the enemy within the same list, so it has to begin
        // with a comma. The enemy's own recorder hits back with 5 on destruction; tests that want
        // a plain journal set that to 0 first.
        Start(std::string(R"(
            { "name": "Lifetime", "components": { "LifetimeObjectManager": { "_updateInterval": 0.5 } } },
            { "name": "Enemy", "position": [0, 1, 5], "components": {
                "RigidBody": { "gravity": false }, "BoxCollider": {},
                "HealthBar": { "_initialHitPoints": 3, "_fullHitPoints": 3, "_rechargeDelay": 1, "_rechargeRate": 1,
                               "_disableCollidersOnDeath": true, "_destroyedDisable": ["Enemy/Lamp"],
                               "_destroyedEnable": ["Enemy/Wreck"], "_destroyedSpawnPrefab": ["test/Spark"],
                               "_deathExplosionForce": [0, 500, 0] },
                "DamageRecorder": { "bar": "Enemy", "damageWhenDestroyed": 5 } },
              "children": [{ "name": "Lamp" }, { "name": "Wreck", "active": false },
                           { "name": "Armour", "components": { "SphereCollider": {} } }] })") +
              std::string(more));
    }

    HealthBar& bar() { return Find<HealthBar>("Enemy"); }
    // Hands over the entries and leaves the enemy's journal empty. Other recorders are read
    // directly and keep theirs.
    std::vector<std::string> Journal() { return std::exchange(Find<DamageRecorder>("Enemy").journal, {}); }
};

TEST_F(Health, ListenersHearEachHitBeforeItAndTheDestructionRunsOnce)
{
    StartEnemy(R"(, { "name": "Watcher", "components": { "DamageRecorder": { "bar": "Enemy" } } })");
    Transform& source = Find("Lifetime").transform();

    bar().ApplyDamage(1, &source);
    // From 3 points the first hit leaves 2; taking away -5 would make 7, which is cut to the full
    // 3.
    bar().ApplyDamage(-5, &source);  // heals, up to full
    EXPECT_EQ(bar().hitPoints(), 3);
    EXPECT_THAT(Journal(), ElementsAre("hit 1 at 3", "hit -5 at 2"));
    EXPECT_THAT(Find<DamageRecorder>("Watcher").journal, ElementsAre("hit 1 at 3", "hit -5 at 2"));

    // Its own listener hits again while the bar is being destroyed: that hit is heard, but destroys nothing more.
    bar().ApplyDamage(3, &source);
    // The hit of 5 is noted at 0 points and no second "destroyed" follows it.
    EXPECT_THAT(Journal(),
                ElementsAre("hit 3 at 3", "destroyed by Lifetime at 0 alive false dead false", "hit 5 at 0"));
    EXPECT_TRUE(bar().dead());
    EXPECT_FALSE(Find("Lamp").isActiveSelf());
    EXPECT_TRUE(Find("Wreck").isActiveSelf());
    EXPECT_FALSE(Find<Collider>("Armour").isEnabled());
    EXPECT_FALSE(Find<Collider>("Enemy").isEnabled());
    // The upward push shows in the velocity once physics has run.
    Step();
    EXPECT_GT(Find<RigidBody>("Enemy").velocity().y, 1);

    // The spark becomes a child of the manager's object, though it appears where the enemy stands.
    const Object& spark = Find("Lifetime").child(0);
    EXPECT_EQ(spark.parent(), &Find("Lifetime"));
    EXPECT_THAT(spark.transform().position(), Near(Vec3(0, 1, 5)));
    EXPECT_EQ(Find<LifetimeObjectManager>("Lifetime").lifetimeObjectCount(), 1);

    // Dead is final: no damage is heard, and nothing recharges.
    bar().Kill(&source);
    // Well past the recharge delay of 1 s, so a bar that still recharged would show it.
    StepSeconds(3);
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_EQ(bar().hitPoints(), 0);
}

TEST_F(Health, HitPointsRechargeOnlyAfterAQuietSpell)
{
    StartEnemy();
    bar().ApplyDamage(2, nullptr);
    // One point is left, and 0.9 s is just under the delay. The next 0.6 s brings the total to 1.5
    // s, of which half a second recharges, giving 1.5 points.
    StepSeconds(0.9f);
    EXPECT_EQ(bar().hitPoints(), 1);
    StepSeconds(0.6f);
    EXPECT_NEAR(bar().hitPoints(), 1.5f, 0.1f);

    // Even a healing hit restarts the wait.
    bar().ApplyDamage(-0.1f, nullptr);
    const float healed = bar().hitPoints();
    StepSeconds(0.9f);
    EXPECT_EQ(bar().hitPoints(), healed);
    StepSeconds(3);
    EXPECT_EQ(bar().hitPoints(), 3);
}

TEST_F(Health, AZeroHitOnAnEmptyBarStillDestroysIt)
{
    StartEnemy();
    Find<DamageRecorder>("Enemy").damageWhenDestroyed = 0;
    // The hit is larger than the 3 points left. The journal shows the bar at 0 when it is
    // destroyed, not at -0.5.
    bar().ApplyDamage(3.5f, nullptr);
    ASSERT_TRUE(bar().dead());
    EXPECT_THAT(Journal(), ElementsAre("hit 3.5 at 3", "destroyed by - at 0 alive false dead false"));
}

TEST_F(Health, OnlyThePlayersBarMeasuresClosenessToThePlayer)
{
    // Seen from the origin these lie 11, 49.5 and just over 50 away, the last being the root of 50
    // * 50 + 1. A distance of 0 stands for a default range, and the last two close in on its limit
    // from either side.
    StartEnemy(R"(, { "name": "Near", "position": [0, 0, 11] }, { "name": "Far", "position": [0, 0, 49.5] },
                    { "name": "Beyond", "position": [50, 0, 1] })");
    const auto close = [&](std::string_view name, float distance) {
        return HealthBar::IsCloseToPlayer(Find(name).transform(), distance);
    };
    // Without a player's bar nothing is close, not even the place where it would be.
    EXPECT_FALSE(HealthBar::playerHealthBar());
    EXPECT_FALSE(close("Lifetime", 12));

    Load(
        R"({ "name": "Player", "components": { "HealthBar": { "_isPlayer": true, "_initialHitPoints": 1, "_fullHitPoints": 1 } } })");
    // The bar is looked up as the player's after this step; likewise the static reference is
    // expected to be empty one step after its object is destroyed.
    Step();
    ASSERT_EQ(HealthBar::playerHealthBar(), &Find<HealthBar>("Player"));
    EXPECT_TRUE(close("Near", 12));
    EXPECT_FALSE(close("Far", 12));
    EXPECT_TRUE(close("Far", 0));
    EXPECT_FALSE(close("Beyond", 0));

    Find("Player").Destroy();
    Step();
    EXPECT_FALSE(HealthBar::playerHealthBar());
}

TEST_F(Health, AZoneLosesItsOwnPointsOnceAndPassesEveryHitOn)
{
    StartEnemy(R"(, { "name": "Crest", "position": [0, 1, 3], "components": { "BoxCollider": { "trigger": true },
                       "HitZone": { "_initialHitPoints": 1, "_owner": "Enemy", "_destroyedDisable": ["Crest/Visor"],
                                    "_destroyedSpawnPrefab": ["test/Spark"] } },
                     "children": [{ "name": "Visor" }] },
                   { "name": "Shell", "components": { "HitZone": { "_canBeDestroyed": false, "_owner": "Enemy" } } })");
    Find<DamageRecorder>("Enemy").damageWhenDestroyed = 0;
    auto& head = Find<HitZone>("Crest");
    // The zone has one point and loses it here, while the same hit goes on to the enemy and takes
    // it from 3 to 2.
    head.ApplyDamage(1, nullptr);
    EXPECT_TRUE(head.destroyed());
    EXPECT_FALSE(Find("Visor").isActiveSelf());
    // Spawns of a zone are not left to the manager.
    EXPECT_EQ(Find("Lifetime").child(0).parent(), &Find("Lifetime"));
    EXPECT_EQ(Find<LifetimeObjectManager>("Lifetime").lifetimeObjectCount(), 0);

    // Switched on again by hand: if the second hit ran the destruction anew, the visor would go
    // off once more.
    Find("Visor").SetActive(true);
    head.ApplyDamage(0.5f, nullptr);
    EXPECT_TRUE(Find("Visor").isActiveSelf());
    auto& shell = Find<HitZone>("Shell");
    shell.ApplyDamage(1.5f, nullptr);
    // A zone that cannot be destroyed still runs down to 0 and still passes its hits on.
    EXPECT_EQ(shell.hitPoints(), 0);
    EXPECT_FALSE(shell.destroyed());
    // The three hits add up to the enemy's points: 3 - 1 - 0.5 - 1.5 = 0, so the last one destroys
    // it.
    EXPECT_THAT(Journal(), ElementsAre("hit 1 at 3", "hit 0.5 at 2", "hit 1.5 at 1.5",
                                       "destroyed by - at 0 alive false dead false"));
}

TEST_F(Health, ADamageColliderHitsOncePerEntryAndThenGoes)
{
    StartEnemy(R"(, { "name": "Crest", "position": [0, 1, 3], "components": { "BoxCollider": { "trigger": true },
                       "HitZone": { "_initialHitPoints": 10, "_owner": "Enemy" } } },
                   { "name": "Blade", "position": [0, 1, 0], "components": {
                       "RigidBody": { "kinematic": true }, "SphereCollider": { "radius": 0.2 },
                       "DamageCollider": { "_damageAmount": 1, "_lifeTime": 2 } } })");
    Find<DamageRecorder>("Enemy").damageWhenDestroyed = 0;
    Transform& blade = Find("Blade").transform();
    blade.setPosition({0, 1, 3});
    // Staying inside for half a second counts as one hit. The blade then has to leave and enter
    // again for the second, which takes the zone from 10 to 8.
    StepSeconds(0.5f);
    blade.setPosition({0, 1, 0});
    StepSeconds(0.2f);
    blade.setPosition({0, 1, 3});
    StepSeconds(0.2f);
    EXPECT_EQ(Find<HitZone>("Crest").hitPoints(), 8);
    // The second hit comes about 0.7 s after the first, before the enemy's recharge starts, so it
    // still finds exactly 2 points.
    EXPECT_THAT(Journal(), ElementsAre("hit 1 at 3", "hit 1 at 2"));

    // About 0.9 s have passed, and this takes the blade beyond its 2 s of life. Find throws when
    // there is no such object.
    StepSeconds(1.5f);
    EXPECT_THROW(Find("Blade"), std::logic_error);
}

TEST_F(Health, AnInteractionCompletesOnDestructionOrOnEnoughDamage)
{
    StartEnemy(R"(, { "name": "Hurt", "components": { "EnemyHealthInteraction": {
                         "_health": "Enemy", "_type": "Damage", "_damageAmount": 2, "_uncompleteOnDisable": true } } },
                   { "name": "Killed", "components": { "EnemyHealthInteraction": { "_health": "Enemy" } } })");
    Find<DamageRecorder>("Enemy").damageWhenDestroyed = 0;
    auto& hurt = Find<EnemyHealthInteraction>("Hurt");
    auto& killed = Find<EnemyHealthInteraction>("Killed");
    // Watched before the first hit, so that no event is missed.
    Watch(hurt.onInteractionComplete, "hurt");
    Watch(hurt.onInteractionUncomplete, "unhurt");
    Watch(killed.onInteractionComplete, "killed");

    bar().ApplyDamage(1.5f, nullptr);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // The damage adds up over hits: 1.5 is too little, 1.5 + 0.5 reaches the 2 required, and the
    // hit after it is counted but does not complete the interaction again.
    bar().ApplyDamage(0.5f, nullptr);
    bar().ApplyDamage(0.5f, nullptr);
    EXPECT_THAT(TakeJournal(), ElementsAre("hurt"));
    EXPECT_EQ(hurt.damageTaken(), 2.5f);

    // Half a point is left at this point, so the interaction that waits for destruction has not
    // completed yet. Disabling the other one takes its completion back, as its scene entry asks.
    bar().Kill(nullptr);
    hurt.setEnabled(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("killed", "unhurt"));
    EXPECT_TRUE(killed.isInteractionComplete());
    EXPECT_FALSE(hurt.isInteractionComplete());
}

}
}
