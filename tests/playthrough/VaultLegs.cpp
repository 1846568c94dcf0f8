#include "Road.h"

namespace qel {
namespace {

constexpr std::array kStatues = {"Statue game/Statue A", "Statue game/Statue B"};
constexpr std::array kPoses = {"Standing", "Reaching", "Clutching"};

/// The helmet of whichever diving suit stands in the vault, if one does.
std::optional<Vec3> StatueInSight(Road& road)
{
    for (const char* statue : kStatues)
        for (const char* pose : kPoses)
            if (const Object& model = road.Find(std::string(statue) + "/" + pose); model.isActiveInHierarchy())
                return model.transform().position() + Vec3(0, 1.8f, 0);
    return {};
}

/// Keeps an eye on the suit, or on the far end of the vault while none is there.
void Watch(Road& road, float seconds)
{
    constexpr float kFrame = 1 / 72.f;
    for (int frame = 0; float(frame) * kFrame < seconds; ++frame) {
        road.player.LookAt(StatueInSight(road).value_or(Vec3(0, 1.5f, 9)));
        road.player.Wait(kFrame);
    }
}

}

/// From the lift's checkpoint to the way out at the top of the shaft.
void RideTheLiftOutOfTheVault(Road& road)
{
    // The suits come only while the lamps are lit, and never while one is watched.
    for (int second = 0; second < 60 && !StatueInSight(road); ++second)
        Watch(road, 1);
    ASSERT_TRUE(StatueInSight(road)) << "no suit ever came";

    // The crank glows when the hand is near; turn it until the generator's green lamp shows the charge.
    const Transform& crank = road.Find("Generator/Crank").transform();
    Watch(road, 0.2f);
    road.player.Grab(crank.TransformPoint({0.13f, 0.27f, 0}));
    for (int turn = 0; turn < 12 && !road.Find("Generator/Charged").isActiveSelf(); ++turn) {
        road.player.LookAt(StatueInSight(road).value_or(Vec3(0, 1.5f, 9)));
        road.player.Turn(crank.position(), crank.right(), 180);
    }
    road.player.LetGo();
    ASSERT_TRUE(road.Find("Generator/Charged").isActiveSelf()) << "the generator never charged";

    // The charge stuns the suits in a blackout, and then the lift's lamp turns green.
    for (int second = 0; second < 40 && !road.Find("Lift/Platform/Ready/Green").isActiveInHierarchy(); ++second)
        Watch(road, 1);
    ASSERT_TRUE(road.Find("Lift/Platform/Ready/Green").isActiveInHierarchy()) << "the lift was never ready";
    Watch(road, 0.5f);

    const Transform& lever = road.Find("Lift/Platform/Lever/Lever").transform();
    road.player.Grab(lever.TransformPoint({0, -0.17f, 0}), Hand::Left);
    road.player.Turn(lever.position(), lever.right(), 110, Hand::Left);
    road.player.LetGo(Hand::Left);

    // Up the shaft, which holds the player on the lift until it stops, and out through the daylit doorway.
    for (int second = 0; second < 20 && road.player.feet().y < 5.4f; ++second)
        Watch(road, 1);
    ASSERT_GT(road.player.feet().y, 5.4f) << "the lift never rose";
    road.player.LookAt(road.Find("Way out/Daylight").transform().position());
    ASSERT_TRUE(road.player.WalkTo(road.Find("Way out/Zone").transform().position()));
}

std::vector<Road::Leg> VaultLegs()
{
    return {
        {"Vault/Start",
         [](Road& road) {
             // Down the corridor onto the lift at its end, facing into the vault.
             ASSERT_TRUE(road.player.WalkTo({0, 0, 0}));
             road.player.LookAt({0, 1.5f, 9});
             road.ReachCheckpoint("Vault/Lift", 5);
         }},
        {"Vault/Lift",
         [](Road& road) {
             ASSERT_NO_FATAL_FAILURE(RideTheLiftOutOfTheVault(road));
             road.ReachCheckpoint("Harbour/Return");
         }},
    };
}

}
