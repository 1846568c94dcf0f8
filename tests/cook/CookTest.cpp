#include "engine/data/Bundle.h"
#include "engine/data/ContentError.h"
#include "engine/render/Mesh.h"
#include "support/BuildPaths.h"
#include "support/Near.h"
#include "support/Process.h"

namespace qel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Cook : public testing::Test {
protected:
    Cook()
    {
        Write("project", R"({ "type": "Project", "scenes": ["common/Boot"], "bundles": ["Far"] })");
        Write("common/Boot", R"({ "type": "Scene" })");
        Write("Far/Far", R"({ "type": "Scene", "objects": [{ "template": "Far/Buoy" }] })");
        Write("Far/Buoy", R"({ "type": "Template" })");
    }

    void Write(const std::string& path, std::string_view text) const
    {
        WriteFile(folder / "content" / (path + ".json"), text);
    }

    /// What it has to say. It fails exactly when it says something.
    std::string Run() const
    {
        Process cook({BuildDir() / "qel-cook", folder / "content", folder / "game", "--work-dir", folder / "work"});
        const int exitCode = cook.Wait();
        EXPECT_EQ(exitCode, cook.output().empty() ? 0 : 1);
        return cook.output();
    }

    TempDir folder;
};

TEST_F(Cook, ShipsALevelAsABundleBesideTheData)
{
    EXPECT_EQ(Run(), "");
    EXPECT_TRUE(Bundle(folder / "game/far").Contains("Far/Buoy.json"));
    EXPECT_TRUE(exists(folder / "game/data/common/Boot.json"));
    EXPECT_FALSE(exists(folder / "game/data/Far"));
}

TEST_F(Cook, ReportsEveryBadFileAndShipsNothing)
{
    Write("common/Unused", R"({ "type": "Template", "components": { "Pomp": {} } })");
    Write("common/Reach", R"({ "type": "Template", "template": "Far/Buoy" })");
    Write("Far/Odd", R"({ "type": "Oddity" })");
    EXPECT_THAT(Run(), AllOf(HasSubstr(R"(common/Unused.json:1: there is no component type "Pomp")"),
                             HasSubstr(R"(common/Reach.json:1: there is no Template "Far/Buoy")"),
                             HasSubstr(R"(Far/Odd.json:1: there is no type "Oddity")")));
    EXPECT_FALSE(exists(folder / "game"));
}

TEST_F(Cook, EachShapeIsClosedFacesOutAndLiesWhereItWasPut)
{
    const std::pair<std::string, float> volumes[] = {
        {R"("shape": "Box", "size": [1, 2, 3])", 6},
        {R"("shape": "Box", "bevel": 0.01)", 1},
        {R"("shape": "Sphere", "size": [2, 2, 1])", 2 * kPi / 3},
        {R"("shape": "Cylinder")", kPi / 4},
        {R"("shape": "Capsule", "size": [1, 2, 1])", kPi / 4 + kPi / 6},
        {R"("shape": "Torus", "size": [3, 1, 3])", kPi * kPi / 2},
        {R"("shape": "Lathe", "outline": [[0, -1], [1, -1], [0, 1]])", 2 * kPi / 3},
        {R"("shape": "Prism", "outline": [[-1, -1], [0, 1], [1, -1]])", 2},
    };
    for (int i = 0; const auto& [fields, volume] : volumes)
        Write("common/" + std::to_string(i++),
              R"({ "type": "ShapeRecipe", "solids": [{ "position": [5, 0, 1], "sides": 96, )" + fields + "}] }");
    ASSERT_EQ(Run(), "");

    for (int i = 0; const auto& [fields, expected] : volumes) {
        const std::string bytes = ReadFile(folder / "game/data/common" / (std::to_string(i++) + ".glb"));
        const auto mesh = std::static_pointer_cast<Mesh>(Mesh::Decode(bytes, ".glb"));
        const auto corner = [&](size_t index) { return mesh->vertices()[mesh->indices()[index]].position; };
        float volume = 0;
        for (size_t first = 0; first < mesh->indices().size(); first += 3)
            volume += Dot(corner(first), Cross(corner(first + 1), corner(first + 2))) / 6;

        EXPECT_NEAR(volume, expected, expected / 100) << fields;
        EXPECT_THAT(mesh->bounds().centre(), Near(Vec3(5, 0, 1), 0.001f)) << fields;
        EXPECT_THROW(Mesh::Decode(bytes.substr(0, bytes.size() / 2), ".glb"), ContentError);
    }
}

}
}
