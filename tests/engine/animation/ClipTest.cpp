/*
 * Binds animation clips to a small tree of objects through an AnimationMixer and checks the poses
 * and component fields that result. A clip is bound once, which gives an input number; each
 * picture is then made by adding inputs with a time and a weight and calling Apply(). Show() does
 * this for a single input at full weight.
 */
#include "engine/animation/AnimationMixer.h"
#include "engine/data/Assets.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

class Gauge : public Component {
public:
    static void Describe(TypeBuilder<Gauge>& type)
    {
        type.Field("level", &Gauge::level).Field("tint", &Gauge::tint).Field("label", &Gauge::label);
    }

    float level = 0;
    Colour tint;
    std::string label;
    int changes = 0;

    // Counts the announcements, so that a test can tell a field that was written again from one
    // that was left alone.
    void OnFieldsChanged() override { ++changes; }
};

class Clips : public EngineTest {
protected:
    Clips()
    {
        Register<Gauge>();
        Load(
            R"({ "name": "Pump", "children": [{ "name": "Dial", "rotation": [20, 0, 0], "components": { "Gauge": {} } }] })");
    }

    AnimationClipPtr Clip(const std::string& curves)
    {
        // A new name for each clip, because assets are shared by path and a repeated name could
        // return the clip loaded earlier.
        const std::string path = fmt::format("Clip{}", ++_count);
        Write(path, R"({ "type": "AnimationClip", "curves": {)" + curves + "} }");
        return Assets::Load<AnimationClip>(path);
    }

    int Bind(const std::string& curves) { return mixer.Bind(Find("Pump"), Clip(curves)); }

    void Show(int input, float time)
    {
        mixer.Add(input, time, 1);
        mixer.Apply();
    }

    AnimationMixer mixer;

private:
    int _count = 0;
};

TEST_F(Clips, DrivePosesAndFields)
{
    const int input = Bind(R"("position": [[0, [0, 0, 0]], [2, [2, 4, 6]]], "Dial:rotation.y": [[0, 0], [2, 540]],
        "Dial:Gauge.tint": [[0, "#000000"], [2, "#ff0000"]], "Dial:Gauge.enabled": [[0, true], [2, false]])");
    const Gauge& gauge = Find<Gauge>();
    Show(input, 1);
    EXPECT_THAT(Find("Pump").transform().position(), Near(Vec3(1, 2, 3)));
    // Halfway to 540 is 270: the keys are blended as plain numbers, so a clip can make more than a
    // full turn. The x of 20 is the dial's own and survives, as only y is driven.
    EXPECT_THAT(gauge.transform().localRotation(), Near(Euler(20, 270, 0), 0.1f));
    EXPECT_THAT(gauge.tint, Near(Colour::Rgb(0.5f, 0, 0)));
    EXPECT_TRUE(gauge.isActiveAndEnabled());

    const int changes = gauge.changes;
    EXPECT_GT(changes, 0);
    // The same time gives the same values, and these must not be announced as a change.
    Show(input, 1);
    EXPECT_EQ(gauge.changes, changes);
    Show(input, 2);
    EXPECT_FALSE(gauge.isActiveAndEnabled());

    // The input stays bound to an object that is now gone, and applying it must do no harm. The
    // reference gauge must not be used from here on.
    Find("Dial").Destroy();
    Step();
    Show(input, 0);
}

TEST_F(Clips, EaseIntoTheirKeys)
{
    // The time is a quarter of the way from 0 to 16. Smooth gives 0.25 * 0.25 * (3 - 0.5) =
    // 0.15625, so 2.5; In gives 0.0625, so 1; Out gives 1 - 0.75 * 0.75 = 0.4375, so 7.
    const std::pair<std::string, float> cases[] = {{"Linear", 4}, {"Smooth", 2.5f}, {"In", 1}, {"Out", 7}, {"Step", 0}};
    for (const auto& [ease, level] : cases) {
        Show(Bind(R"("Dial:Gauge.level": [[0, 0], [4, 16, ")" + ease + "\"]]"), 1);
        EXPECT_FLOAT_EQ(Find<Gauge>().level, level) << ease;
    }
}

TEST_F(Clips, BlendAnglesTheShortWay)
{
    const int left = Bind(R"("rotation.y": 350, "Dial:Gauge.level": 8)");
    const int right = Bind(R"("rotation.y": 30)");
    mixer.Add(left, 0, 0.5f);
    mixer.Add(right, 0, 0.5f);
    mixer.Apply();
    // 350 and 30 are 40 degrees apart across zero, so the middle is 10, not the 190 of a plain
    // average.
    EXPECT_THAT(Find("Pump").transform().rotation(), Near(Euler(0, 10, 0), 0.1f));
    // Only one of the two clips drives the level. The half it does not cover is filled by the
    // field's value at rest, 0.
    EXPECT_FLOAT_EQ(Find<Gauge>().level, 4);
}

TEST_F(Clips, SayWhatIsWrongWithThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"("place": 1)", "none of position"},        {R"("position": 1)", "[x, y, z]"},
        {R"("position.w": 1)", "x, y or z"},          {R"("scale": [])", "2 to 4 numbers"},
        {R"("scale": [[1, 1], [0, 2]])", "in order"}, {R"("Hose:active": true)", "no \"Hose\""},
        {R"("Gauge.level": 1)", "has no Gauge"},      {R"("Dial:Gauge.depth": 1)", "no field \"depth\""},
        {R"("Dial:Gauge.label": 1)", "cannot take"},
    };
    for (const auto& [curves, problem] : cases) {
        // The clip is written and loaded inside the lambda, so a fault found on loading is caught
        // just like one found by Check() against the objects.
        const auto check = [&, curves = curves] { AnimationMixer::Check(Find("Pump"), *Clip(curves)); };
        EXPECT_THAT(check, testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(problem), HasSubstr(".json:1"))));
    }
}

}
}
