/*
 * Loads templates, scenes and assets from JSON and checks that fields, references, overrides and
 * bound calls arrive as written, and that each fault is reported with its place. The types below
 * are described by name to the engine, which is how content reaches their fields. The fixture's
 * template props/Pair, two pumps that refer to each other, is nested, overridden and copied by the
 * tests to see where each reference leads. Records outside the content folder go through ToJson()
 * and FromJson() and follow more lenient rules.
 */
#include "engine/data/Assets.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/Template.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

struct Oil : Asset {
    static void Describe(TypeBuilder<Oil>& type) { type.Field("grade", &Oil::grade).Field("thinner", &Oil::thinner); }

    int grade = 0;
    std::shared_ptr<Oil> thinner;
};

struct Pump : Component {
    // The gap before Out tells a stored value from a position in the list: content uses the name,
    // while ToJson() writes 5.
    enum class Flow { Off, In, Out = 5 };

    struct Pipe {
        static void Describe(TypeBuilder<Pipe>& type) { type.Field("to", &Pipe::to).Field("size", &Pipe::size); }

        Ref<Transform> to;
        Vec3 size;
    };

    static void Describe(TypeBuilder<Pump>& type)
    {
        type.Field("rate", &Pump::rate)
            .Field("flow", &Pump::flow)
            .Field("partner", &Pump::partner)
            .Field("pipes", &Pump::pipes)
            .Field("main", &Pump::main)
            .Field("oil", &Pump::oil)
            .Field("spare", &Pump::spare)
            .Field("started", &Pump::started)
            .Operation("SetRate", &Pump::SetRate);
    }

    // Keeps what the partner looked like at this moment. The rate is right only if references were
    // resolved and all fields and overrides were filled in before any component's OnCreate() ran.
    void OnCreate() override { partnerRateAtCreation = partner ? partner->rate : -1; }
    void SetRate(float value) { rate = value; }

    float rate = 1;
    Flow flow = Flow::Off;
    Ref<Pump> partner;
    Pipe main;
    std::vector<Pipe> pipes;
    std::shared_ptr<Oil> oil;
    TemplatePtr spare;
    BoundEvent<float> started;
    float partnerRateAtCreation = 0;
};

class Content : public EngineTest {
protected:
    Content()
    {
        Register<Pump, Oil>();
        // The root's pump refers to its child, and the child's refers back with "/", the root of
        // the template. The bound call has no "argument", so it passes on the value that is
        // raised.
        Write("props/Pair", R"({ "type": "Template", "position": [0, 1, 0],
            "components": { "Pump": { "partner": "Twin", "flow": "Out", "pipes": [{ "to": "Twin" }],
                                      "started": [{ "target": "Twin", "call": "SetRate" }] } },
            "children": [{ "name": "Twin", "components": { "Pump": { "rate": 2, "partner": "/" } } }] })");
    }
};

TEST_F(Content, TemplatesNestAndEachReferenceIsReadWhereItWasWritten)
{
    // "Left/Twin" is written in Station, so it is looked up from Station although the field
    // belongs to a pump inside Pair. The second child has no name and is called Pair after its
    // template.
    Write("props/Station", R"({ "type": "Template", "children": [
        { "name": "Left", "template": "props/Pair" },
        { "template": "props/Pair", "components": { "Pump": { "partner": "Left/Twin" } } }] })");
    // "Drain" is written in the scene and found there, though the field lies two templates deep
    // and Drain comes later in the list. A component given as null is removed, on the object
    // itself as well as through an override.
    Load(R"({ "template": "props/Station", "overrides": {
                "Left/Twin": { "layer": "UI", "components": { "Pump": { "rate": 7, "main": { "to": "Drain" } } } },
                "Pair/Twin": { "active": false } } },
            { "name": "Drain", "template": "props/Pair", "components": { "Pump": null },
              "overrides": { "Twin": { "components": { "Pump": null } } } })");

    const Pump& left = Find<Pump>("Station/Left");
    EXPECT_EQ(left.partner, &Find<Pump>("Left/Twin"));
    // 7 is the rate from the scene's override; 2 would mean that the pump was created before the
    // override was applied.
    EXPECT_EQ(left.partnerRateAtCreation, 7);
    EXPECT_EQ(left.partner->main.to, &Find("Drain").transform());
    EXPECT_EQ(left.partner->object().layer(), LayerNamed("UI"));
    EXPECT_EQ(Find<Pump>("Pair").partner, left.partner);
    EXPECT_EQ(Find<Pump>("Pair").flow, Pump::Flow::Out);
    EXPECT_FALSE(Find("Pair/Twin").isActiveSelf());
    EXPECT_EQ(Find("Drain").GetComponentInChildren<Pump>(), nullptr);
}

TEST_F(Content, ACopyRefersToItselfAndStillToWhatLiesOutside)
{
    Load(R"({ "name": "Drain", "position": [5, 0, 0] },
            { "template": "props/Pair", "components": { "Pump": { "main": { "to": "Drain" }, "spare": "props/Pair" } } })");
    Pump& original = Find<Pump>("Pair");

    // Both ways of copying must behave alike: from a living object, and from a template placed
    // under a parent.
    for (Object* copy :
         {&Instantiate(original.object()), &Instantiate(original.spare, {.parent = &Find("Drain").transform()})}) {
        Pump& pump = *copy->GetComponent<Pump>();
        EXPECT_EQ(copy->name(), "Pair(Clone)");
        EXPECT_EQ(pump.partnerRateAtCreation, 2);
        EXPECT_EQ(pump.partner->partner, &pump);
        EXPECT_EQ(pump.pipes.at(0).to, &copy->child(0).transform());
        // Reaches the twin of the copy only. The check after the loop that the original's twin
        // still has 2 would catch a call that was still bound to the original.
        pump.started.Raise(9);
        EXPECT_EQ(pump.partner->rate, 9);
    }
    EXPECT_EQ(original.partner->rate, 2);
    EXPECT_EQ(Instantiate(original.object()).GetComponent<Pump>()->main.to, &Find("Drain").transform());
    // Without a position of its own the copy keeps the template's [0, 1, 0] relative to its parent
    // at [5, 0, 0]. A position that is given, as in the next check, is in world space and not
    // shifted by the parent.
    EXPECT_THAT(Find("Drain/Pair(Clone)").transform().position(), Near(Vec3(5, 1, 0)));
    EXPECT_THAT(Instantiate(original.spare, {kUp, {}, &Find("Drain").transform()}).transform().position(), Near(kUp));
}

TEST_F(Content, FieldsAndCallsAreFoundByName)
{
    // ".:Pump#2" is the second Pump on the same object, counted from 1. A fixed "argument" wins
    // over the raised value, so Raise(0) sets a rate of 3.
    Load(R"({ "name": "Lamp" }, { "name": "P", "components": { "Pump": [
        { "started": [{ "target": "Lamp", "call": "SetActive", "argument": false },
                      { "target": ".:Pump#2", "call": "SetRate", "argument": 3 }] }, {}] } })");
    Pump& pump = Find<Pump>("P");
    pump.started.Raise(0);
    EXPECT_FALSE(Find("Lamp").isActiveSelf());
    EXPECT_EQ(Find("P").GetComponents<Pump>().at(1)->rate, 3);

    EXPECT_EQ(pump.FindField("main.size.y").As<float>(), &pump.main.size.y);
    // Asking for the wrong type gives null, not a converted value, so a caller has to check before
    // writing.
    EXPECT_EQ(pump.FindField("rate").As<bool>(), nullptr);
    *pump.FindField("enabled").As<bool>() = false;
    // A write through the pointer runs none of the component's code; this call is what announces
    // it.
    pump.FieldsChanged();
    EXPECT_FALSE(pump.isActiveAndEnabled());
}

TEST_F(Content, AssetsAreSharedUntilNobodyHoldsThem)
{
    Write("common/resources/Heavy", R"({ "type": "Oil", "grade": 9, "thinner": "oils/Light" })");
    Write("oils/Light", R"({ "type": "Oil", "thinner": { "grade": 1 } })");
    engine();
    std::shared_ptr<Oil> heavy = Assets::LoadResource<Oil>("Heavy");
    // Only a weak hold, so from here on Light is kept alive by Heavy's thinner. It must be the
    // same object that Heavy refers to, not a second copy.
    const std::weak_ptr<Oil> light = Assets::Load<Oil>("oils/Light");
    EXPECT_EQ(heavy->thinner, light.lock());
    EXPECT_EQ(heavy->thinner->thinner->grade, 1);
    EXPECT_EQ(Assets::LoadResource<Oil>("Missing"), nullptr);

    Assets::Get().ReleaseUnused();
    EXPECT_FALSE(light.expired());
    heavy.reset();
    // A single call has to free the whole chain: Light is unused only once Heavy has gone.
    Assets::Get().ReleaseUnused();
    EXPECT_TRUE(light.expired());
}

TEST_F(Content, EachFaultIsToldWithItsFileAndLine)
{
    Write("props/Loop", "{ \"type\": \"Template\",\n \"children\": [{ \"template\": \"props/Loop\" }] }");
    Write("oils/Circular", R"({ "type": "Oil", "thinner": "oils/Circular" })");
    Write("../Outside", R"({ "type": "Oil" })");
    const auto pump = [](const std::string& fields) {
        return "{ \"components\": { \"Pump\": {\n" + fields + "\n} } }";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\n \"name\" }", ".json:3: malformed JSON"},
        {std::string(100'000, '['), ".json:1: nested more than 64 deep"},
        {R"({ "name": "A", "name": "B" })", R"(.json:1: "name" is given twice)"},
        {R"({ "colour": 1 })", R"(.json:1: an object has no field "colour")"},
        {R"({ "layer": "Up" })", R"(.json:1: there is no layer "Up")"},
        {R"({ "tag": "Odd" })", R"(.json:1: there is no tag "Odd")"},
        {R"({ "position": [1, 2] })", R"(.json:1: "position" must be [x, y, z], not a list of 2)"},
        {R"({ "components": { "Pomp": {} } })", R"(.json:1: there is no component type "Pomp")"},
        {R"({ "template": "props/Gone" })", R"(.json:1: there is no Template "props/Gone")"},
        {R"({ "template": "props/Loop" })", R"(props/Loop.json:2: the template "props/Loop" contains itself)"},
        {pump(R"("rat": 1)"), R"(.json:2: Pump has no field "rat")"},
        {pump(R"("rate": "fast")"), R"(.json:2: "rate" must be a number, not "fast")"},
        {pump(R"("rate": 1e39)"), R"(.json:2: "rate" must be a smaller number)"},
        {pump(R"("flow": "Up")"), R"(.json:2: "flow" must be one of Off, In, Out, not "Up")"},
        {pump(R"("partner": "Nobody")"), R"(.json:2: "Nobody" leads nowhere)"},
        {pump(R"("partner": "..")"), R"(.json:2: ".." leads to no object)"},
        {R"({ "name": "A" },)" + pump(R"("partner": "A")"), R"(.json:2: "A" leads to no Pump)"},
        {R"({ "name": "A" }, { "name": "A" },)" + pump(R"("partner": "A")"), R"(.json:2: "A" is ambiguous)"},
        {pump(R"("oil": "props/Pair")"), "a Template is no Oil"},
        {pump(R"("oil": "../Outside")"), R"(.json:2: there is no Oil "../Outside")"},
        {pump(R"("oil": "oils/Circular")"), R"(oils/Circular.json:1: "oils/Circular" leads back to itself)"},
        {pump(R"("started": [{ "target": ".", "call": "Explode" }])"),
         R"(.json:2: "." leads to no operation "Explode")"},
        {pump(R"("started": [{ "target": ".", "call": "SetActive" }])"), R"(.json:2: SetActive needs an "argument")"},
    };
    for (const auto& [objects, message] : cases)
        EXPECT_THAT(LoadError(objects), HasSubstr(message));
    // The bad scenes must leave nothing behind, not even an inactive object.
    EXPECT_EQ(FindComponent<Pump>(Inactive::Include), nullptr);
}

struct Ledger {
    static void Describe(TypeBuilder<Ledger>& type)
    {
        type.Field("names", &Ledger::names).Field("flow", &Ledger::flow).Field("version", &Ledger::version);
    }

    std::vector<std::string> names;
    Pump::Flow flow = Pump::Flow::Off;
    int version = 3;
};

TEST(StoredRecords, RoundTripAndForgiveOtherVersions)
{
    const std::string text = ToJson(Ledger{{"a\"é"}, Pump::Flow::Out, -1});
    EXPECT_EQ(text, R"({"names":["a\"é"],"flow":5,"version":-1})");
    EXPECT_EQ(ToJson(FromJson<Ledger>(text, "ledger")), text);
    // Null and a missing field both leave the default, and an unknown field is skipped, whereas in
    // content an unknown field is a fault.
    EXPECT_EQ(FromJson<Ledger>(R"({ "names": null, "later": {} })", "ledger").version, 3);
    // Leniency ends where a value would be damaged: this number does not fit an int and is refused
    // instead of being cut down.
    EXPECT_THROW(FromJson<Ledger>(R"({ "version": 9999999999 })", "ledger"), ContentError);
}

}
}
