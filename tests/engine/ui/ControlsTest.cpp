/*
 * Drives buttons, sliders and scroll views by a pointer ray and by the right controller's stick,
 * and checks what is clicked, selected or moved. Start() builds the canvas around the controls
 * given as JSON and notes the name of each button that is clicked. Point() and Flick() pass input
 * on and step the engine, because the controls react during a frame. Positions are in canvas units
 * from its middle, so expected hits can be worked out from the rectangles.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPointer.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/xr/ScriptedDriver.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

/// A canvas of 1000 by 1000 units, which is one metre, two metres along z.
class Controls : public EngineTest {
protected:
    void Start(const std::string& children)
    {
        // Written before the scene that uses it is loaded. A button reaches 200 units to either
        // side of its position and 50 up and down.
        Write(
            "test/Button",
            R"({ "type": "Template", "components": { "Rectangle": { "size": [400, 100] }, "Image": {}, "Button": {} } })");
        Load(R"({ "name": "Menu", "position": [0, 0, 2], "scale": 0.001,
                  "components": { "Canvas": {}, "CanvasGroup": {}, "Rectangle": { "size": [1000, 1000] } }, "children": [)" +
             children + "] }");
        // Inactive buttons are included, so a click that wrongly reached one would be noted too.
        for (Button* button : FindComponents<Button>(Inactive::Include))
            button->clicked.Add([this, button] { clicks.push_back(button->name()); });
        Step();
        Point({}, false);
    }

    void Point(Vec2 at, bool pressed)
    {
        // The ray leaves the origin for a canvas 2 m away, so 300 units become 0.3 m to the side.
        pointer.Update({{}, Normalised(Vec3(at / 1000.f, 2))}, 10, pressed);
        Step();
    }

    void Click(Vec2 at)
    {
        // Hover, press and release: the click comes with letting go.
        for (const bool pressed : {false, true, false})
            Point(at, pressed);
    }

    void Flick(Vec2 stick, float seconds = 0.1f)
    {
        ScriptedDriver::Get().hands.right.stick = stick;
        StepSeconds(seconds);
        // Letting go takes a step of its own, so that the next flick counts as a new one.
        ScriptedDriver::Get().hands.right.stick = {};
        Step();
    }

    static std::string selection() { return Interface::Get().selection() ? Interface::Get().selection()->name() : ""; }

    CanvasPointer pointer;
    std::vector<std::string> clicks;
};

TEST_F(Controls, ARayPressesTheTopmostButtonThatCanBeUsed)
{
    Start(
        R"({ "name": "Under", "template": "test/Button" }, { "name": "Over", "template": "test/Button", "position": [300, 0, 0] })");
    Click({0, 0});
    // The buttons overlap from x = 100 to 200, where the later sibling is on top. A height of 60
    // is above both, so the third click hits nothing.
    Click({150, 0});
    Click({150, 60});
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Under", "Over"));

    Point({0, 0}, false);
    EXPECT_EQ(selection(), "Under");
    Point({0, 0}, true);
    Point({300, 0}, false);
    EXPECT_THAT(clicks, IsEmpty()) << "it was let go somewhere else";

    Find<CanvasGroup>().interactable = false;
    Click({0, 0});
    Find<CanvasGroup>().interactable = true;
    Find("Menu").transform().Rotate(Euler(0, 180, 0));
    Click({0, 0});
    EXPECT_THAT(clicks, IsEmpty()) << "it was locked, and then had its back turned";
}

TEST_F(Controls, TheStickFollowsTheLinksAndRepeatsEvenWhilePaused)
{
    Start(
        R"({ "name": "A", "template": "test/Button", "position": [0, 300, 0], "components": { "Button": { "navigation": { "down": "../B" } } } },
             { "name": "B", "template": "test/Button", "position": [0, 200, 0], "components": { "Button": { "interactable": false, "navigation": { "down": "../C" } } } },
             { "name": "C", "template": "test/Button", "position": [0, -200, 0], "components": { "Button": { "navigation": { "down": "../Volume", "up": "../A" } } } },
             { "name": "Volume", "position": [0, -300, 0], "components": { "Rectangle": { "size": [400, 40] }, "Image": {}, "Slider": { "max": 10 } } })");
    Time::setScale(0);
    Find<Button>("A").Select();
    // B cannot be used, so the move follows B's own link down and ends at C.
    Flick({0, -1});
    EXPECT_EQ(selection(), "C");
    ScriptedDriver::Get().hands.right.Press(ControllerButton::One);
    Step(5);
    EXPECT_THAT(clicks, ElementsAre("C"));

    // Mostly upwards, so the small sideways part is ignored and C leads back to A. Holding the
    // stick down for 0.6 s then repeats the move, from A to C to Volume.
    Flick({0.2f, 0.9f});
    Flick({0, -1}, 0.6f);
    EXPECT_EQ(selection(), "Volume");
    Flick({1, 0});
    EXPECT_EQ(Find<Slider>().value(), 1);

    Point({100, -300}, true);
    // The slider runs from -200 to 200, so 100 is three quarters of the way: 7.5 of 10.
    EXPECT_NEAR(Find<Slider>().value(), 7.5f, 0.01f);
    // Still pressed, the slider keeps following outside its rectangle and stops at its maximum.
    Point({450, 100}, true);
    EXPECT_EQ(Find<Slider>().value(), 10);
}

TEST_F(Controls, AScrollViewStopsAtItsEndsAndHidesWhatIsOutside)
{
    Start(
        R"({ "name": "View", "components": { "Rectangle": { "size": [400, 200] }, "ScrollView": { "content": "./Rows" } }, "children": [
        { "name": "Rows", "components": { "Rectangle": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1] }, "Stack": {} }, "children": [
          { "name": "1", "template": "test/Button" }, { "name": "2", "template": "test/Button" },
          { "name": "Off", "template": "test/Button", "active": false },
          { "name": "3", "template": "test/Button" }, { "name": "4", "template": "test/Button" }] }] })");
    EXPECT_EQ(Find<ScrollView>().normalisedPosition().y, 1);
    // The view reaches from 100 down to -100 and shows two rows, so -50 is row 2. At -150 row 3 is
    // cut off and must not be hit.
    Click({0, -50});
    Click({0, -150});

    Point({0, -50}, true);
    // Pulls by 500, but four active rows of 100 in a view of 200 leave 200 to scroll. Letting go
    // after the drag does not click row 2, where it began.
    Point({0, 450}, true);
    Point({0, 450}, false);
    EXPECT_NEAR(Find<ScrollView>().normalisedPosition().y, 0, 1e-4f);
    // Scrolled to the end, the same place shows row 4. The inactive row takes up no room.
    Click({0, -50});
    EXPECT_THAT(clicks, ElementsAre("2", "4"));
}

TEST_F(Controls, AnchoredRectanglesFollowTheirParent)
{
    Start(
        R"({ "name": "Corner", "position": [-10, -20, 0], "components": { "Rectangle": { "anchorMin": [1, 1], "anchorMax": [1, 1], "size": [50, 50] } } },
             { "name": "Band", "components": { "Rectangle": { "anchorMin": [0, 0], "anchorMax": [1, 0.25], "size": [-100, 0] } } })");
    Find<Rectangle>("Menu").setSize({2000, 400});
    Step();
    // The parent's upper right corner is at (1000, 200), and the position counts from there.
    EXPECT_THAT(Find("Corner").transform().localPosition(), Near(Vec3(990, 180, 0)));
    EXPECT_THAT(Find("Band").transform().localPosition(), Near(Vec3(0, -150, 0)));
    // The size is added to the span between the anchors: 2000 - 100 = 1900 wide and 400 * 0.25 + 0
    // = 100 high. That puts the middle at -200 + 50 = -150.
    EXPECT_EQ(Find<Rectangle>("Band").size(), Vec2(1900, 100));
}

}
}
