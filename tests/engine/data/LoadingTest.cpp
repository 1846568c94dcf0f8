/*
 * Tests how scenes are loaded, replaced and unloaded, from loose files and from a packed bundle.
 * The fixture writes a small project before each test. A test then asks for a load, which takes
 * effect in a later Step, and looks objects up by name to see what came and what went. The bundle
 * tests pack a folder of their own, whose scene is not in the project's list.
 */
#include "engine/data/Assets.h"
#include "engine/data/Bundle.h"
#include "support/EngineTest.h"

namespace qel {
namespace {

class Loading : public EngineTest {
protected:
    Loading()
    {
        Write("project", R"({ "type": "Project", "scenes": ["First", "levels/Second"] })");
        Write("First", R"({ "type": "Scene", "objects": [{ "name": "One" }, { "name": "Keeper" }] })");
        Write("levels/Second", R"({ "type": "Scene", "objects": [{ "name": "Two" }] })");
    }

    // The comma operator calls engine() first and drops its result, so the engine is asked for
    // before the scenes are.
    Scenes& scenes() { return engine(), Scenes::Get(); }

    std::filesystem::path PackBundle()
    {
        WriteFile(folder / "loose/Far/Far.json", R"({ "type": "Scene", "objects": [{ "template": "Far/Buoy" }] })");
        WriteFile(folder / "loose/Far/Buoy.json", R"({ "type": "Template", "children": [{ "name": "Bell" }] })");
        // Only the scene is named here; the template Far/Buoy has to come along because the scene
        // refers to it.
        Bundle::Pack(folder / "loose", {{std::string("Far/Far")}}, folder / "far");
        return folder / "far";
    }
};

TEST_F(Loading, ASingleLoadWaitsForLeaveAndThenReplacesAllButWhatIsKept)
{
    scenes().Load("First", LoadMode::Single);
    Step();
    scenes().KeepAcrossLoads(Find("Keeper"));
    std::vector<std::string> unloaded;
    scenes().sceneUnloaded.Add([&](Scene& scene) { unloaded.push_back(scene.name()); });

    // Neither case nor folder has to be given as in the project: SECOND finds levels/Second.
    const SceneOperationPtr load = scenes().Load("SECOND", LoadMode::Single);
    load->allowActivation = false;
    Step(5);
    const Ref<Scene> second = scenes().Named("Second");
    // A load that is held back stays at 0.9 however many steps pass, and its objects cannot be
    // found even among the inactive ones.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(second->isLoaded());
    EXPECT_EQ(FindObject("Two", Inactive::Include), nullptr);

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && second->isLoaded());
    EXPECT_EQ(second->buildIndex(), 1);
    EXPECT_EQ(Object::Create("New").scene(), second.get());
    EXPECT_THAT(unloaded, ElementsAre("First"));
    EXPECT_TRUE(FindObject("Keeper") && FindObject("Two") && !FindObject("One"));
    Quit();
    EXPECT_THAT(unloaded, ElementsAre("First", "Second"));
}

TEST_F(Loading, AnObjectBelongsToTheSceneOfItsParent)
{
    scenes().Load("First", LoadMode::Additive);
    scenes().Load("Second", LoadMode::Additive);
    Step();
    EXPECT_EQ(scenes().active().name(), "First");

    // One moves into the scene of its new parent, so unloading First takes Keeper away but leaves
    // One.
    Find("One").transform().SetParent(&Find("Two").transform());
    scenes().Unload(scenes().active());
    Step();
    EXPECT_TRUE(FindObject("Two/One") && !FindObject("Keeper"));
    EXPECT_EQ(scenes().active().name(), "Second");
}

TEST_F(Loading, ABundleIsReadInPlaceWhileItIsMounted)
{
    const auto bundle = std::make_shared<Bundle>(PackBundle());
    engine();
    Assets::Get().Mount(bundle);
    scenes().Load(bundle->scenePaths().front(), LoadMode::Additive);
    Step();
    EXPECT_EQ(Find("Buoy/Bell").scene()->buildIndex(), -1);

    Assets::Get().Unmount(*bundle);
    // With the bundle unmounted the path leads nowhere. The load still ends, as done and failed,
    // so waiting on isDone cannot hang.
    const SceneOperationPtr load = scenes().Load("Far/Far", LoadMode::Single);
    Step();
    EXPECT_TRUE(load->isDone && load->failed());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(there is no Scene "Far/Far")")));
    EXPECT_TRUE(FindObject("Bell")) << "a load that fails replaces nothing";
}

TEST_F(Loading, ABundleDamagedAnywhereIsRefusedByNameOrReadRightly)
{
    const std::string whole = ReadFile(PackBundle());
    const std::string scene = ReadFile(folder / "loose/Far/Far.json");
    int refusals = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        // The exclusive or flips four bits, so this copy surely differs from the whole. The other
        // copy keeps only the first i bytes, from none at all to one short of complete.
        flipped[i] ^= 0x55;
        for (const std::string& damaged : {flipped, whole.substr(0, i)}) {
            WriteFile(folder / "damaged", damaged);
            try {
                ASSERT_EQ(Bundle(folder / "damaged").Read("Far/Far.json"), scene) << "at byte " << i;
            } catch (const ContentError& error) {
                ASSERT_THAT(error.what(), HasSubstr("/damaged: "));
                ++refusals;
            }
        }
    }
    // Two copies are tried for each byte, so more than half of all copies must be refused.
    EXPECT_GT(refusals, whole.size());
}

}
}
