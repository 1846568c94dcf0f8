/*
 * Tests which control scheme, that is which pair of hand objects, is on as the hardware, an
 * override for the interface or a level load changes it. Two cases build a small rig from JSON
 * with just the flags they need, and the others use the levels' own schemes. SwitchHandAliases
 * makes the choice; a controller model set on the driver reaches it with the next step, and Live()
 * then tells which left hands are on.
 */
#include "game/player/SwitchHandAliases.h"
#include "support/GameTest.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/pointers/DRELK_Pointer.h"

namespace qel {
namespace {

class Schemes : public GameTest {
protected:
    static SwitchHandAliases& hands() { return *SwitchHandAliases::instance(); }

    /// A rig with a scheme for each pair of a name and its flags. The first is the interface's.
    void LoadSchemes(std::initializer_list<std::pair<const char*, const char*>> schemes)
    {
        // Each hand's JSON ends in a comma because the rig follows it in the list, while a config
        // entry gets one in front unless it is the first. Flags bring their own trailing comma.
        std::string objects, config;
        for (const auto& [name, flags] : schemes) {
            objects += fmt::format(R"({{ "name": "{0}", "template": "common/player/Hand" }},
                                      {{ "name": "{0} right", "template": "common/player/Hand" }},)",
                                   name);
            config += fmt::format(R"({2}{{ {1} "_name": "{0}", "_left": "{0}", "_right": "{0} right" }})", name, flags,
                                  config.empty() ? "" : ",");
        }
        Load(fmt::format(R"({} {{ "template": "common/player/Rig", "components": {{ "SDK_PlayStationVRInput": {{}},
                             "SwitchHandAliases": {{ "_overrideUIIndex": 0, "_config": [{}] }} }} }})",
                         objects, config));
    }

    /// The schemes whose left hands are on.
    static std::string Live()
    {
        // Joins the names with nothing between them, so two schemes on at once would show as one
        // longer name, and none as an empty text.
        std::string names;
        for (const ControllerEvents* events : FindComponents<ControllerEvents>())
            if (events->hand() == Hand::Left)
                names += events->name();
        return names;
    }

    void PickUp(ControllerModel model)
    {
        player.driver().controllerModel = model;
        Step();
    }
};

TEST_F(Schemes, FollowTheHardwareExceptUnderAnOverride)
{
    engine();
    PickUp(ControllerModel::None);
    LoadSchemes({{"Menu", ""},
                 {"Old", R"("_default": true,)"},
                 {"Plain", R"("_default": true,)"},
                 {"Touch", R"("_defaultOnOculusTouch": true,)"},
                 {"Pad", R"("_defaultOnPSVRDualShock4": true,)"}});
    // Two schemes are marked as default. The later one, Plain, is on at the start, while the
    // change to Index further down brings on the earlier one, Old.
    EXPECT_EQ(Live(), "Plain");
    PickUp(ControllerModel::Touch);
    EXPECT_EQ(Live(), "Touch");
    PickUp(ControllerModel::ViveWand);
    EXPECT_EQ(Live(), "");
    PickUp(ControllerModel::Index);
    EXPECT_EQ(Live(), "Old");

    hands().SetUIOverride();
    // The hardware changes while the override holds. Menu stays on, and the change must be
    // remembered, since clearing the override brings on Pad and not the scheme from before.
    Find<SDK_PlayStationVRInput>().setControllerType(SDK_PlayStationVRInput::Controller::DualShock4);
    EXPECT_EQ(Live(), "Menu");
    hands().ClearOverride();
    EXPECT_EQ(Live(), "Pad");
    EXPECT_TRUE(hands().IsDS4());

    PickUp(ControllerModel::Touch);
    // By now this hand has been switched on twice, and must not have gained a second grab
    // component on the way.
    EXPECT_EQ(Find("Touch").GetComponents<InteractGrab>().size(), 1u);
}

TEST_F(Schemes, DoWithoutADefault)
{
    LoadSchemes({{"Touch", R"("_defaultOnOculusTouch": true,)"}});
    // The lack of a default is logged as an error, yet the scheme that suits the hardware still
    // comes on.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hand Alias: FATAL")));
    Step();
    EXPECT_EQ(Live(), "Touch");
}

TEST_F(Schemes, SwitchMovementAndTurningApart)
{
    Boot("Harbour");
    const auto abilities = [&] {
        // Counts an ability as there if the attempt moved the play area by over 0.1 m or turned it
        // by over 1 degree. The half second lets a teleport or turn finish before the second
        // reading.
        const auto changes = [&](const char* ability, auto attempt) {
            const Pose before = PlayerRig::playArea()->pose();
            attempt();
            player.Wait(0.5f);
            const Pose after = PlayerRig::playArea()->pose();
            return Distance(before.position, after.position) > 0.1f || Angle(before.rotation, after.rotation) > 1
                       ? ability
                       : "";
        };
        std::string able = changes("walk ", [&] { player.PushStick({0, 1}, 0.2f); });
        able += changes("turn ", [&] { player.PushStick({1, 0}, 0.1f, Hand::Right); });
        able += changes("teleport", [&] { player.TeleportTo(player.feet() + kForward * 2.f); });
        return able;
    };
    EXPECT_EQ(abilities(), "walk turn teleport");

    // The first flag covers both walking and teleporting, the second turning. An override set and
    // cleared afterwards must not bring movement back, though the menu's pointer works meanwhile.
    hands().SetMovementEnable(false, true);
    hands().SetUIOverride();
    EXPECT_TRUE(Find<DRELK_Pointer>("Left menu hand").isActiveAndEnabled());
    hands().ClearOverride();
    EXPECT_EQ(abilities(), "turn ");

    // It also reaches controllers that are out of sight at the time.
    for (const bool tracked : {false, true}) {
        for (const Hand hand : kHands)
            player.driver().hands[hand].isTracked = tracked;
        Step();
        // Set between the two passes: the hands are untracked when the flags change, and tracked
        // again a step later, when they must obey them.
        if (!tracked)
            hands().SetMovementEnable(true, false);
    }
    EXPECT_EQ(abilities(), "walk teleport");
}

TEST_F(Schemes, GiveWayToTheUsualOneWhenALevelLoads)
{
    Boot();
    hands().SetUIOverride();
    Travel("Harbour");
    EXPECT_EQ(Live(), "Left hand");
}

}
}
