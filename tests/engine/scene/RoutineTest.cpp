/*
 * Steps an engine frame by frame to check how long routines wait, what ends them and how they
 * nest. An endless loop that adds to a counter on each pass turns a number of steps into an exact
 * count. StartRoutine runs a body at once up to its first wait, so the count is already 1 before
 * any step. The counter belongs to the fixture, so a test that starts several loops has to reset
 * it and make sure the old ones have ended.
 */
#include "support/EngineTest.h"

namespace qel {
namespace {

/// Switches its object off after a while.
class SwitchOff : public Component {
public:
    static void Describe(TypeBuilder<SwitchOff>& type) { type.Field("disableTime", &SwitchOff::disableTime); }

    float disableTime = 0;  ///< Seconds. Zero stays on.

    void OnFirstFrame() override { StartRoutine(Countdown()); }

private:
    Routine Countdown()
    {
        co_await Seconds(disableTime);
        // Checked after the wait, so a zero timer still passes through Seconds(0) and then leaves
        // its object alone.
        if (disableTime > 0)
            object().SetActive(false);
    }
};

class Routines : public EngineTest {
protected:
    struct Runner : Component {};

    Runner& NewRunner()
    {
        engine();
        return Object::Create("Runner").AddComponent<Runner>();
    }

    Routine Count(
        Wait wait, std::function<void()> each = [] {})
    {
        for (;;) {
            ++count;
            each();
            co_await wait;
        }
    }

    int count = 0;
};

TEST_F(Routines, ATimerFromDataWaitsInGameTime)
{
    Register<SwitchOff>();
    Load(R"({ "name": "Spark", "components": { "SwitchOff": { "disableTime": 1 } } },
            { "name": "Lamp", "components": { "SwitchOff": {} } })");
    // There are 72 steps to a second, and the timer is now on the brink: no step at scale 0 may
    // finish it, but the first at scale 1 must.
    Step(72);
    Time::setScale(0);
    Step(100);
    EXPECT_TRUE(Find("Spark").isActiveSelf());
    Time::setScale(1);
    Step();
    EXPECT_FALSE(Find("Spark").isActiveSelf());
    EXPECT_TRUE(Find("Lamp").isActiveSelf());
}

TEST_F(Routines, EachWaitTakesItsTimeWhilePaused)
{
    // Passes after 12 steps, counting the one at the start: NextFrame gives 1 + 12 = 13,
    // EndOfFrame(4) gives 1 + 12 / 4 = 4 and six unscaled frames give 1 + 12 / 6 = 3. Seconds
    // follows scaled time, so at scale 0 its first wait does not end.
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 13}, {EndOfFrame(), 13}, {EndOfFrame(4), 4}, {Seconds(0.01), 1}, {UnscaledSeconds(6 / 72.0), 3}};
    for (const auto& [wait, expected] : cases) {
        Runner& runner = NewRunner();
        Time::setScale(0);
        count = 0;
        runner.StartRoutine(Count(wait));
        Step(12);
        EXPECT_EQ(count, expected);
        // A loop left running would add to the shared count in the next case.
        runner.StopAllRoutines();
    }
}

TEST_F(Routines, StopWithTheObjectButNotWithTheSwitch)
{
    Runner& runner = NewRunner();
    const RoutineHandle routine = runner.StartRoutine(Count(NextFrame()));
    runner.setEnabled(false);
    Step(2);
    EXPECT_EQ(count, 3);

    runner.object().SetActive(false);
    // An inactive object refuses the routine before its first pass, or the count below would be 4.
    EXPECT_FALSE(runner.StartRoutine(Count(NextFrame())).isRunning());
    runner.object().SetActive(true);
    Step(2);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(routine.isRunning());
}

TEST_F(Routines, MayEndThemselvesInAnyWay)
{
    using Ending = void (*)(Runner&, RoutineHandle);
    for (const Ending ending : std::initializer_list<Ending>{
             [](Runner&, RoutineHandle self) { self.Stop(); },
             [](Runner&runner, RoutineHandle) { runner.StopAllRoutines(); },
             [](Runner&runner, RoutineHandle) { runner.Destroy(); },
             [](Runner&runner, RoutineHandle) { runner.object().Destroy(); },
             [](Runner&runner, RoutineHandle) {
                 // Here the object is not switched off itself but goes inactive through its new
                 // parent.
                 runner.transform().SetParent(&Object::Create("Drawer").transform()),
                     runner.object().parent()->SetActive(false);
             },
         }) {
        Runner& runner = NewRunner();
        RoutineHandle self;
        count = 0;
        // The second pass comes in the first step, when self is assigned; during the first pass
        // StartRoutine has not returned yet. The other three steps would raise the count if an
        // ended loop were resumed.
        self = runner.StartRoutine(Count(NextFrame(), [&] { count == 2 ? ending(runner, self) : void(); }));
        Step(4);
        EXPECT_EQ(count, 2);
    }
}

Routine Descend(int depth)
{
    if (depth == 0) {
        co_await NextFrame();
        throw std::runtime_error("rock bottom");
    }
    // What the innermost level throws climbs through every awaiting level, and is reported once,
    // under the runner's name.
    co_await Descend(depth - 1);
}

Routine Follow(RoutineHandle leader, bool* arrived)
{
    // These end without waiting, so the whole loop runs inside StartRoutine. If each return to the
    // caller went deeper into the stack, this many could overflow it.
    for (int i = 0; i < 100'000; ++i)
        co_await [](int) -> Routine { co_return; }(i);
    co_await leader;
    *arrived = true;
}

TEST_F(Routines, NestAndWaitForEachOther)
{
    Runner& runner = NewRunner();
    bool arrived = false;
    runner.StartRoutine(Follow(runner.StartRoutine(Descend(100)), &arrived));
    EXPECT_FALSE(arrived);
    // One step is enough for the leader to fail and for its follower to go on, so failing counts
    // as ending.
    Step();
    EXPECT_TRUE(arrived);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("rock bottom [Runner:Runner]")));
}

}
}
