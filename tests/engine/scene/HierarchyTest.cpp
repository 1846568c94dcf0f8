/*
 * Tests transforms and object searches on small trees loaded from JSON. Poses are compared in
 * world space before and after reparenting, and searches are checked against inactive objects,
 * disabled components, base classes and interfaces.
 */
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

// This is an interface and not a Component, yet components can be searched for by it.
struct Openable {
    virtual ~Openable() = default;
};
struct Fitting : Component {
    static void Describe(TypeBuilder<Fitting>&) {}
};
struct Hatch : Fitting, Openable {};

using Hierarchy = EngineTest;

TEST_F(Hierarchy, PosesFollowParentsAndSurviveReparenting)
{
    Load(R"({ "name": "Crane", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
              "children": [{ "name": "Hook", "position": [0, 0, 1] }] },
            { "name": "Deck", "rotation": [90, 0, 0], "scale": [1, 2, 4] })");
    Transform& hook = Find("Hook").transform();
    // The crane's scale makes the offset (0, 0, 2), its turn makes that (2, 0, 0), and its
    // position adds 1.
    EXPECT_THAT(hook.position(), Near(Vec3(3, 0, 0)));
    Find("Crane").transform().Translate(kUp);
    EXPECT_THAT(hook.TransformPoint(kForward), Near(Vec3(5, 1, 0)));

    // The hook keeps its world pose and scale. The deck's uneven scale can be undone exactly
    // because the two differ by quarter turns, which cause no shear.
    hook.SetParent(&Find("Deck").transform());
    EXPECT_THAT(hook.position(), Near(Vec3(3, 1, 0)));
    EXPECT_THAT(hook.forward(), Near(kRight));
    EXPECT_THAT(hook.scale(), Near(Vec3(2)));
    EXPECT_THAT(hook.InverseTransformPoint({5, 1, 0}), Near(kForward));

    // The hook is already a child of the deck, so this would close a loop. It is refused with an
    // error, as is the position that is not a number.
    Find("Deck").transform().SetParent(&hook);
    hook.setPosition(Vec3(std::nanf("")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("under itself"), HasSubstr("not finite")));
    EXPECT_THAT(hook.position(), Near(Vec3(3, 1, 0)));
}

TEST_F(Hierarchy, SearchesSkipInactiveObjectsUnlessAsked)
{
    Register<Hatch>();
    Load(R"({ "name": "Ship", "children": [
                { "name": "Hold", "active": false, "children": [{ "name": "Hatch", "components": { "Hatch": {} } }] },
                { "name": "Deck", "children": [{ "name": "Hatch", "components": { "Hatch": { "enabled": false } } }] }] })");
    Hatch& hidden = Find<Hatch>("Hold/Hatch");
    Hatch& shown = Find<Hatch>("Deck/Hatch");

    EXPECT_EQ(FindObject("Hatch"), &shown.object());
    // The shown hatch is disabled but its object is active, and only the object's state matters to
    // a search.
    EXPECT_THAT(FindComponents<Openable>(), ElementsAre(&shown));
    // The hidden hatch is switched on itself and is inactive only through its parent, Hold.
    EXPECT_THAT(Find("Ship").GetComponentsInChildren<Fitting>(Inactive::Include), ElementsAre(&hidden, &shown));
    EXPECT_EQ(shown.object().GetComponent("Fitting"), &shown);
    EXPECT_EQ(Find("Ship").FindChild("Hold/Hatch"), &hidden.object());

    const Ref<Openable> byInterface = shown.GetComponentInParent<Openable>();
    EXPECT_EQ(byInterface, &shown);
    shown.Destroy();
    // Destruction is carried out during the step, and after it the reference tests false.
    Step();
    EXPECT_FALSE(byInterface);
}

}
}
