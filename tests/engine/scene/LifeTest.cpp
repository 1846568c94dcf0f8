/*
 * Tests the life of objects and components: which hooks run, in what order, and what happens when
 * hooks interfere with the scene. Witness components write each hook to a shared journal, and a
 * test can plant a deed to be run inside one of them. Tests usually load, step and then compare
 * the journal with the exact lines expected. Taking the journal also empties it, so each check
 * covers only what came since the last.
 */
#include "engine/data/Template.h"
#include "engine/system/Failures.h"
#include "engine/system/PerRun.h"
#include "engine/system/Random.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace qel {
namespace {

// It belongs to one engine run, so a new engine begins with an empty journal.
PerRun<std::vector<std::string>> journal;

std::vector<std::string> TakeJournal()
{
    return std::exchange(*journal, {});
}

/// Writes each of its hooks in the journal, and then does what the test told it to do in that hook.
struct Witness : Component {
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook)
    {
        journal->push_back(name() + ' ' + hook);
        // The deed is taken out of the map before it runs, so it happens once. The extracted node
        // also keeps it alive should the deed destroy this component.
        if (auto deed = deeds.extract(hook))
            deed.mapped()();
    }

    std::map<std::string, std::function<void()>> deeds;
};

class Life : public EngineTest {
protected:
    // Registration comes before any load, as the JSON names the component by its class.
    Life() { Register<Witness>(); }

    /// A, with the child Held, and B. All have had their first frame.
    void LoadThree()
    {
        Load(R"({ "name": "A", "components": { "Witness": {} },
                  "children": [{ "name": "Held", "components": { "Witness": {} } }] },
                { "name": "B", "components": { "Witness": {} } })");
        // The step uses up the first-frame hooks, so later steps write only frame lines until a
        // test interferes.
        Step();
        TakeJournal();
    }

    // The object must already be loaded, and may be inactive. The hook is given by the word that
    // Witness writes for it.
    void In(std::string_view object, const std::string& hook, std::function<void()> deed)
    {
        Find<Witness>(object).deeds[hook] = std::move(deed);
    }
};

TEST_F(Life, HooksFollowTheSwitches)
{
    Load(R"({ "name": "On", "components": { "Witness": {} } },
            { "name": "Off", "components": { "Witness": { "enabled": false } } },
            { "name": "Hidden", "active": false, "children": [{ "name": "In", "components": { "Witness": {} } }] })");
    // A disabled component is created but not enabled. One under an inactive parent is not even
    // created.
    EXPECT_THAT(TakeJournal(), ElementsAre("On create", "On enable", "Off create"));

    Find("Hidden").SetActive(true);
    Step();
    // The first-frame hooks of all components run before any frame hook.
    EXPECT_THAT(TakeJournal(), ElementsAre("In create", "In enable", "On first", "In first", "On frame", "In frame"));

    Find("Hidden").SetActive(false);
    EXPECT_TRUE(Find("In").isActiveSelf());
    const Ref<Witness> on = Find<Witness>("On");
    on->object().Destroy();
    // Asking twice must not run the hooks twice.
    on->object().Destroy();
    EXPECT_TRUE(on);
    Step();
    // Destruction waits until the frame hooks are done, so On still gets its frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("In disable", "On frame", "On disable", "On destroy"));
    EXPECT_FALSE(on);
    EXPECT_THROW(on->name(), std::logic_error);
}

TEST_F(Life, ATimedDestructionWaitsForGameTime)
{
    Load(R"({ "name": "Spark" }, { "name": "Ember" }, { "name": "Early" })");
    const Ref<Object> spark = &Find("Spark");
    const Ref<Object> ember = &Find("Ember");
    spark->Destroy(0.5f);
    ember->Destroy(0.5f);
    Find("Early").Destroy(0.2f);
    // The immediate call comes on top of a pending timer, which must do no harm when it runs out
    // after the object has gone.
    Find("Early").Destroy();
    // Without a delay the object goes in the next step, even while paused and with 0.5 still on
    // its timer.
    ember->Destroy();
    Time::setScale(0);
    StepSeconds(1);
    EXPECT_TRUE(spark) << "paused";
    EXPECT_FALSE(ember);
    Time::setScale(1);
    // Paused time did not count, so 0.45 has passed of the 0.5. The next 0.1 takes it over.
    StepSeconds(0.45f);
    EXPECT_TRUE(spark);
    StepSeconds(0.1f);
    EXPECT_FALSE(spark);
}

TEST_F(Life, AFrameRunsItsPhasesInOrder)
{
    struct Phases : Component {
        void OnFirstFrame() override { StartRoutine(Run()); }
        void OnPhysicsStep() override { journal->push_back("step"); }
        void OnFrame() override { journal->push_back("frame"); }
        void OnLateFrame() override { journal->push_back("late"); }

        Routine Run()
        {
            // The routine starts in the first step and resumes here in the second, which is the
            // one that the test examines.
            co_await NextFrame();
            journal->push_back("routine");
            co_await EndOfFrame();
            journal->push_back("end");
        }
    };
    engine().during(Phase::Animation).Add([] { journal->push_back("animation"); });
    engine().during(Phase::Draw).Add([] { journal->push_back("draw"); });
    Object::Create("Phases").AddComponent<Phases>();
    Step();
    TakeJournal();

    // Two and a half physics steps' worth of time runs two whole ones.
    engine().Step(2.5f * Time::kPhysicsStep);
    EXPECT_THAT(TakeJournal(), ElementsAre("step", "step", "frame", "routine", "animation", "late", "draw", "end"));

    Time::setScale(0);
    const double before = Time::now();
    Step();
    // While paused there is no physics step, but frames go on. The routine has ended, so it writes
    // nothing more.
    EXPECT_THAT(TakeJournal(), ElementsAre("frame", "animation", "late", "draw"));
    EXPECT_EQ(Time::now(), before);
    EXPECT_GT(Time::unscaledNow(), before);
}

struct EarlyWitness : Witness {
    static constexpr HookOrder kHookOrder = HookOrder::Early;
};

TEST_F(Life, AnEarlyClassGoesFirst)
{
    Register<EarlyWitness>();
    Load(R"({ "name": "A", "components": { "Witness": {} } }, { "name": "B", "components": { "EarlyWitness": {} } })");
    Step();
    // B was loaded second but comes before A in every phase, creation included.
    EXPECT_THAT(TakeJournal(), ElementsAre("B create", "B enable", "A create", "A enable", "B first", "A first",
                                           "B frame", "A frame"));
}

TEST_F(Life, AHookMayDeactivateOthersAndAddComponents)
{
    LoadThree();
    // Held is hidden before its turn in the same frame. The hundred fillers make the set of
    // components grow while it is being walked.
    In("A", "frame", [&] {
        Find("Held").SetActive(false);
        for (int i = 0; i < 100; ++i)
            Object::Create("Filler").AddComponent<Witness>().Destroy();
        // This drops the lines written so far, including A's own frame, so that only what follows
        // is compared.
        TakeJournal();
        Object::Create("New").AddComponent<Witness>();
    });
    Step();
    std::erase_if(*journal, [](const std::string& line) { return line.starts_with("Filler"); });
    // The new component is created and enabled at once, but its first frame waits for the next
    // step.
    EXPECT_THAT(TakeJournal(), ElementsAre("New create", "New enable", "B frame"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("New first", "A frame", "B frame", "New frame"));
}

TEST_F(Life, AnObjectThatHidesItselfOnCreationIsNeverEnabled)
{
    Load(R"({ "name": "A", "active": false, "components": { "Witness": [{}, {}] } })");
    In("A", "create", [&] { Find("A").SetActive(false); });
    Find("A").SetActive(true);
    Step();
    // The first of the two witnesses hides the object, so the second is not created and neither is
    // enabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("A create"));
}

TEST_F(Life, WhatIsMovedOutOfADyingObjectIsSpared)
{
    LoadThree();
    // A's disable hook runs before its children are reached, so Held can still leave. It gets no
    // disable or destroy and runs on in the next step.
    In("A", "disable", [&] { Find("Held").transform().SetParent(nullptr); });
    Find("A").Destroy();
    Step();
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A frame", "Held frame", "B frame", "A disable", "A destroy", "Held frame", "B frame"));
}

TEST_F(Life, WhatIsMovedIntoADyingObjectDiesWithIt)
{
    LoadThree();
    const Ref<Object> b = Find("B");
    // By now A has had its destroy hook. B, moved under it, is still taken down in the same step,
    // the added component writes no line, and destroying Held again changes nothing.
    In("Held", "destroy", [&] {
        b->transform().SetParent(&Find("A").transform());
        Find("A").AddComponent<Witness>();
        Find("Held").Destroy();
    });
    Find("A").Destroy();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A frame", "Held frame", "B frame", "A disable", "Held disable", "A destroy",
                                           "Held destroy", "B disable", "B destroy"));
    EXPECT_FALSE(b);
}

TEST_F(Life, AnExceptionIsCountedAndTheFrameGoesOn)
{
    LoadThree();
    In("Held", "frame", [] { throw std::runtime_error("oops"); });
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A frame", "Held frame", "B frame"));
    // The message ends with the object's path and the component's class.
    EXPECT_THAT(TakeErrors(), ElementsAre("error: Exception: oops [A/Held:Witness]"));
    EXPECT_EQ(Failures::Get().count(), 1);
}

TEST_F(Life, ASecondEngineStartsAfresh)
{
    LoadThree();
    const Ref<Object> old = Find("A");
    // This is the first number the test draws, so the next engine must repeat it if its random
    // sequence starts anew.
    const float chance = Random::Value();
    Time::setScale(0);
    Quit();

    engine();
    EXPECT_THAT(*journal, IsEmpty());
    EXPECT_EQ(Time::frame(), 0);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(Random::Value(), chance);
    EXPECT_EQ(FindObject("A"), nullptr);
    LoadThree();
    // The check comes after new objects exist, so that a reference from the old run cannot come to
    // life through one of them.
    EXPECT_FALSE(old);
}

TEST_F(Life, ASteadyFrameAllocatesNothing)
{
    struct Busy : Component {
        void OnCreate() override
        {
            ticked.Add(this, [this] { transform().Translate(kUp); });
            StartRoutine(Run());
        }
        void OnFrame() override { ticked.Raise(); }

        Routine Run()
        {
            for (;;) {
                // The routine waits in two ways, so that timed and end-of-frame waits both fall
                // within the counted frames.
                co_await Seconds(0.1);
                co_await EndOfFrame();
            }
        }

        Event<> ticked;
    };
    Load("{}");
    Object::Create("Busy").AddComponent<Busy>();
    // Two frames first, so that what is allocated once at the start is not counted.
    Step(2);
    EXPECT_EQ(CountAllocations([&] { Step(100); }), 0);
}

}
}
