/*
 * Checks that objects and shadows switch by the set-up the driver reports, and that a height fix
 * steps in when a tracked height cannot be right. The set-up is named first, a frame lets the rig
 * read it, and only then do the objects load and decide.
 */
#include "engine/render/lighting/Light.h"
#include "support/ToolkitTest.h"

namespace qel {
namespace {

class Platforms : public ToolkitTest {
protected:
    void StartAs(std::string_view setUp, std::string_view objects)
    {
        engine();
        player.driver().setUpName = setUp;
        Step();  // The rig reads it at the start of a frame.
        Start(objects);
    }
};

constexpr std::string_view kSwitched = R"(
    { "name": "Everywhere", "components": { "PlatformEnable": {} } },
    { "name": "Not on PC", "components": { "PlatformEnable": { "_enableSteamVR": false } } },
    { "name": "Not standalone", "components": { "PlatformEnable": { "_enableOculus": false } } },
    { "name": "Lamp", "components": { "Light": { "castsShadows": true }, "PlatformDisableShadow": { "_disableSteamVR": false } } },
    { "name": "Edition", "components": { "KorvelEditionOnly": {} } })";

TEST_F(Platforms, ObjectsAndShadowsSwitchByTheLoadedSetUp)
{
    struct Case {
        std::string_view setUp;
        bool notOnPc, notStandalone, shadows;
    };
    // The last set-up matches neither known name, so nothing is switched off and the lamp keeps
    // its shadows.
    for (const Case& expected : {Case{kStandaloneSetUp, true, false, false}, Case{kPcSetUp, false, true, true},
                                 Case{"Elsewhere", true, true, true}}) {
        SCOPED_TRACE(expected.setUp);
        StartAs(expected.setUp, kSwitched);
        EXPECT_TRUE(Find("Everywhere").isActiveSelf());
        EXPECT_EQ(Find("Not on PC").isActiveSelf(), expected.notOnPc);
        EXPECT_EQ(Find("Not standalone").isActiveSelf(), expected.notStandalone);
        EXPECT_EQ(Find<Light>("Lamp").castsShadows, expected.shadows);
        EXPECT_FALSE(Find("Edition").isActiveSelf());
        // Ends this run, so that the next case starts afresh with its own set-up.
        Quit();
    }
}

TEST_F(Platforms, ASwitchWaitsForTheHeadsetAndDecidesEachTimeItIsEnabled)
{
    Load(R"({ "name": "Not standalone", "components": { "PlatformEnable": { "_enableOculus": false } } })");
    // No headset is ready yet, so the object stays on however many frames pass.
    Step(3);
    EXPECT_TRUE(Find("Not standalone").isActiveSelf());
    Start("");
    EXPECT_FALSE(Find("Not standalone").isActiveSelf());

    Find("Not standalone").SetActive(true);
    Step();
    EXPECT_FALSE(Find("Not standalone").isActiveSelf());
}

TEST_F(Platforms, TheConsoleHeightFixTakesOverFromAnImplausibleHeight)
{
    Start(R"({ "name": "Fixed" },
             { "name": "Tracked", "position": [0, 1.6, 0], "components": { "PSRVHeightFix": { "_heightFix": "Fixed" } } })");
    // Gives the fix time to take 1.6 as the original height.
    StepSeconds(3);
    Find("Tracked").transform().setLocalPosition({0.2f, 60, 0.3f});
    Step();
    // The height becomes the original less the tracked one, 1.6 - 60 = -58.4, while x and z are
    // carried over.
    EXPECT_THAT(Find("Fixed").transform().localPosition(), Near(Vec3(0.2f, 1.6f - 60, 0.3f), 1e-3f));
    EXPECT_TRUE(WasLogged("Enabled height fix: -58.4 (original height 1.6)"));
}

}
}
