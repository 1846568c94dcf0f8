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
    void Collect(std::string_view name)
    {
        const Vec3 thing = Find("Hidden objects/" + std::string(name)).transform().position();
        const Vec3 side = Normalised(Horizontal(player.feet() - thing));
        ASSERT_TRUE(player.WalkTo(Horizontal(thing) + side * 0.45f, 30)) << name;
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

}
}
