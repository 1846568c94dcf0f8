#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/interaction/FlyToCameraHelper.h"
#include "game/minigames/HiddenObjectManager.h"
#include "support/GameTest.h"

namespace qel {
namespace {

/// The collectables of the shipped levels, found by walking up to them and picking them up.
class Collectables : public GameTest {
protected:
    SaveManager& save() { return *GlobalsManager::FindSaveManager(); }

    /// Walks up to the object, looks at it and picks it up, then lets its flight run out.
    void Collect(std::string_view name, std::initializer_list<Vec3> way = {})
    {
        for (const Vec3& place : way)
            ASSERT_TRUE(player.WalkTo(place))
                << name << " on the way at " << player.feet().x << ", " << player.feet().z;
        const Vec3 thing = Find("Hidden objects/" + std::string(name)).transform().position();
        const Vec3 side = Normalised(Horizontal(player.feet() - thing));
        ASSERT_TRUE(player.WalkTo(Horizontal(thing) + side * 0.45f, 30))
            << name << " stopped at " << player.feet().x << ", " << player.feet().z;
        player.LookAt(thing);
        player.Grab(thing);
        player.Wait(1);
        player.LetGo();
        player.Wait(5);
    }
};

TEST_F(Collectables, EachFindIsRecordedOnceAndSaved)
{
    Boot("Harbour");
    ASSERT_EQ(Find<HiddenObjectManager>("Hidden objects").numberLeftToFind(), 5);
    Collect("BrassCompass");
    EXPECT_TRUE(save().IsHiddenObjectFound("BrassCompass"));
    EXPECT_EQ(save().GetHiddenObjectCount(), 1);
    EXPECT_EQ(Find<HiddenObjectManager>("Hidden objects").numberLeftToFind(), 4);

    // The object is gone, but a flight of it that finishes again finds nothing new.
    Object& compass = Find("Hidden objects/BrassCompass").child(0);
    compass.SetActive(true);
    compass.GetComponent<FlyToCameraHelper>()->StartFly(nullptr, nullptr);
    player.Wait(5);
    EXPECT_EQ(save().GetHiddenObjectCount(), 1);
    EXPECT_EQ(Find<HiddenObjectManager>("Hidden objects").numberLeftToFind(), 4);
}

TEST_F(Collectables, Probe)
{
    Boot("Harbour");
    Collect("BrassCompass");
    Collect("FogLampLens", {{-2, 0, 5.3f}});
    Collect("BellClapper");
    Collect("RustedKey", {{0, 0, 4}, {1.5f, 0, 3.2f}});
    Collect("TideToken", {{1.5f, 0, 4}, {1.2f, 0, 12}, {1.5f, 0, 19.5f}});
    EXPECT_EQ(save().GetHiddenObjectCount(), 5);
    Travel("Pumphouse");
    Collect("PressureGauge", {{-2.2f, 0, 1}, {-2.2f, 0, 9.6f}});
    Collect("PorcelainInsulator", {{-2.2f, 0, 1}, {4, 0, -1}});
    Collect("ValveKey", {{4.2f, 0, 1}, {4.2f, 0, 5}, {4.4f, 0, 6.8f}});
    EXPECT_EQ(save().GetHiddenObjectCount(), 8);
    EXPECT_TRUE(save().IsFeatureUnlocked("KZO_Minigame"));
}

}
}
