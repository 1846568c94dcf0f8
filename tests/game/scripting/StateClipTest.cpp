/*
 * Tests the clips that write and read the game's state variables. Some tests run them through a
 * director, while others call the change, condition or evaluation code directly and use the
 * timeline merely to get a game state. Variables are kept by name, and a locally scoped one gets
 * its director's name in front, which lets two directors share a timeline without sharing such a
 * variable.
 */
#include "ScriptTest.h"
#include "game/scripting/state/StateChangeAsset.h"
#include "game/scripting/state/StateTriggerAsset.h"
#include "support/Allocations.h"

namespace qel {
namespace {

using StateClips = ScriptTest;
using StateCondition = StateTriggerAsset::StateCondition;
using enum StateCondition::Condition;

TEST_F(StateClips, ChangeVariablesOnceInOrderAndByScope)
{
    // "Tide" is set to 5 and then lowered to 4, which needs the entries to run in order. "Odd" has
    // no usable type and leaves no variable behind. "Open" did not exist, counts as false and is
    // inverted to true.
    Play({R"({ "type": "StateChangeAsset", "_state": [
                 { "variableName": "Tide", "type": "Integer", "value": 5 },
                 { "variableName": "Tide", "action": "Decrement" },
                 { "variableName": "Lit", "valueFlag": true },
                 { "variableName": "Odd", "type": "numTypes" },
                 { "variableName": "Open", "action": "Invert", "localScope": true },
                 { "variableName": "Visits", "action": "Increment" } ] })"});
    Load(
        R"({ "name": "Twin", "components": { "PlayableDirector": { "timeline": "Timeline", "playOnEnable": true } } })");
    StepSeconds(2);
    // With no director to give a name, a local variable is stored under its plain one.
    StateChangeAsset::StateChange{.variableName = "Unscoped", .localScope = true}.Perform(nullptr);

    using testing::Pair;
    // The twin ran the same clip, so "Visits" is 2: one for each director, however many frames the
    // clip lasted. "Tide" is 4 again because it was first set anew.
    EXPECT_THAT(state().GetEnumerator(),
                ElementsAre(Pair("Director//Open", Value(true)), Pair("Lit", Value(true)), Pair("Tide", Value(4)),
                            Pair("Twin//Open", Value(true)), Pair("Unscoped", Value(false)), Pair("Visits", Value(2))));
}

TEST_F(StateClips, ConditionsCompareFlagsAndCounters)
{
    Play({""});
    state().Set("Three", Value(3));
    const auto counter = [](std::string name, StateCondition::Condition condition, int value) {
        return StateCondition{
            .type = Value::Type::Integer, .variableName = name, .condition = condition, .value = value}
            .IsSatisfied(nullptr);
    };
    const auto flag = [](std::string name, StateCondition::Condition condition, bool value) {
        return StateCondition{.variableName = name, .condition = condition, .valueBool = value}.IsSatisfied(nullptr);
    };

    // The stored 3 is the left side of the comparison, so GreaterThan holds for 2 and LessThan for
    // 4.
    for (const int value : {2, 3, 4}) {
        EXPECT_EQ(counter("Three", EqualTo, value), value == 3);
        EXPECT_EQ(counter("Three", NotEqualTo, value), value != 3);
        EXPECT_EQ(counter("Three", GreaterThan, value), value == 2);
        EXPECT_EQ(counter("Three", LessThan, value), value == 4);
    }
    // A variable that does not exist reads as 0 or false. Flags know only equal and not equal, and
    // a flag condition on a counter fails even for NotEqualTo.
    EXPECT_TRUE(counter("Absent", EqualTo, 0) && flag("Absent", EqualTo, false) && flag("Absent", NotEqualTo, true));
    EXPECT_FALSE(flag("Three", NotEqualTo, true) || flag("Three", GreaterThan, false) ||
                 flag("Absent", LessThan, true));
    // Asking about "Absent" must not create it.
    EXPECT_EQ(state().GetEnumerator().size(), 1u);
}

TEST_F(StateClips, AndBindsMoreTightlyThanOr)
{
    Play({""});
    using enum StateCondition::OperatorType;
    // Each operator joins its condition to the one before it, so this reads A and B, or C and D.
    const StateCondition conditions[] = {{.operatorSelection = Or, .variableName = "A", .valueBool = true},
                                         {.operatorSelection = And, .variableName = "B", .valueBool = true},
                                         {.operatorSelection = Or, .variableName = "C", .valueBool = true},
                                         {.operatorSelection = And, .variableName = "D", .valueBool = true}};
    for (int bits = 0; bits < 16; ++bits) {
        for (int i = 0; i < 4; ++i)
            state().Set(conditions[i].variableName, Value(bool(bits >> i & 1)));
        // Bits 0 and 1 are A and B, bits 2 and 3 are C and D. For 3, A and B alone are enough;
        // plain left-to-right reading would end with "and D" and give false.
        EXPECT_EQ(StateTriggerBehaviour::EvaluateCondition(conditions, nullptr), bits % 4 == 3 || bits / 4 == 3)
            << bits;
    }
}

TEST_F(StateClips, ATriggerWaitsUnderAPausedDirectorWithoutAllocating)
{
    // The pause is in one track and the triggers in another, so the first trigger is current while
    // the time stands at 0.
    PlayableDirector& director = Play({R"({ "type": "FlowControlAsset", "_type": "PauseAtStart" })", R"(
        { "type": "StateTriggerAsset", "_jumpTarget": { "_targetPointName": "Script/On" },
          "_condition": [{ "variableName": "The sluice is open", "valueBool": true, "localScope": true }] },
        { "type": "StateTriggerAsset", "start": 3, "_jumpTarget": { "_targetPointName": "Script/On" } },
        { "type": "TimeLabelAsset", "_name": "On", "start": 5 })"});
    // The same name without the director's prefix is a different variable, so the trigger goes on
    // waiting.
    state().Set("The sluice is open", Value(true));
    StepSeconds(1);
    EXPECT_EQ(CountAllocations([&] { Step(10); }), 0);
    EXPECT_EQ(director.time(), 0);

    state().Set("Director//The sluice is open", Value(true));
    Step();
    // One frame brings the time to exactly 5 and sets the paused director playing again. The
    // trigger at 3 s is jumped over.
    EXPECT_EQ(director.time(), 5);
    EXPECT_TRUE(director.isPlaying());
}

}
}
