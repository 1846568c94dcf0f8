/*
 * Draws a canvas through the engine and judges it by the pixels of the captured left eye: bounds,
 * centre of weight, brightest colour and number of lit pixels. Start comes first, since it loads
 * the camera and the canvas; after that a test may change a component and call LookAtInk again
 * with no step between. Results are compared as shares of the eye or of an earlier look, not as
 * pixel positions. The markup test at the end needs no engine.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Markup.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {
namespace {

/// A canvas of 1000 by 1000 units in front of a camera that clears to black.
class Canvases : public EngineTest {
protected:
    // Both arguments are pasted into the JSON: components as members without braces around them,
    // children as the inside of a list. At a scale of 0.02 the sheet's 1000 units are 20 across.
    void Start(const std::string& components, const std::string& children = "")
    {
        Load(R"({ "tag": "MainCamera", "components": { "Camera": { "clear": "Colour", "postProcessing": false } } },
                { "name": "Sheet", "position": [0, 0, 20], "scale": 0.02,
                  "components": { "Canvas": {}, "CanvasGroup": {}, "Rectangle": { "size": [1000, 1000] }, )" +
             components + R"( }, "children": [)" + children + "] }");
        Step();
    }

    /// What is not black in the left eye, in shares of the eye from its bottom left.
    struct Ink {
        // Starts inside out, so that the first lit pixel sets both corners. With no ink it stays
        // so, and its size is negative.
        Area area{Vec2(1), Vec2(0)};
        Vec2 centre;
        Colour colour;  ///< The brightest of each channel.
        int count = 0;
        int soft = 0;  ///< Neither black nor bright.
    };

    static Ink LookAtInk()
    {
        const Texture picture = Graphics::Get().Capture();
        const Vec2 size(picture.width() / 2, picture.height());
        Ink ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width() / 2; ++x) {
                const Colour pixel = picture.PixelAt(x, y);
                const float light = std::max({pixel.r, pixel.g, pixel.b});
                if (light < 0.1f)
                    continue;
                const Vec2 at = Vec2(x, y) / size;
                ink.area = {glm::min(ink.area.min, at), glm::max(ink.area.max, at)};
                // A running mean. The count goes up before the division, so the first pixel is
                // divided by 1 and becomes the centre itself.
                ink.centre += (at - ink.centre) / float(++ink.count);
                ink.colour = Colour::Rgb(std::max(ink.colour.r, pixel.r), std::max(ink.colour.g, pixel.g),
                                         std::max(ink.colour.b, pixel.b));
                ink.soft += light < 0.9f;
            }
        }
        return ink;
    }
};

TEST_F(Canvases, TextIsUprightUnmirroredAndSharpHoweverLarge)
{
    Start(R"("Label": { "text": "L", "fontSize": 900 })");
    const Ink ink = LookAtInk();
    // An L has its weight low and to the left within its own bounds. Mirrored or upside down, x or
    // y would be above 0.6.
    const Vec2 weight = ink.area.FractionAt(ink.centre);
    EXPECT_LT(weight.x, 0.4f);
    EXPECT_LT(weight.y, 0.4f);
    EXPECT_LT(ink.soft, ink.count / 8);
}

TEST_F(Canvases, TagsChangeTheLookAndIdeographsComeFromTheFallback)
{
    Start(R"("Label": { "text": "ll", "fontSize": 400 })");
    const Ink plain = LookAtInk();
    Find<Label>().setText("<color=#00FF00><b>ll</b></color>");
    const Ink tagged = LookAtInk();
    // The brightest of each channel is compared, so one letter left white would add red and blue
    // and fail here.
    EXPECT_THAT(tagged.colour, Near(kGreen, 0.02f));
    EXPECT_GT(tagged.count, plain.count * 3 / 2);

    // One level stroke, where a missing glyph would be a tall box.
    Find<Label>().setText("一");
    const Vec2 stroke = LookAtInk().area.size();
    EXPECT_GT(stroke.x, 4 * stroke.y);
}

TEST_F(Canvases, TextWrapsWithinItsRectangleInAnyScript)
{
    Start(R"("Image": {}, "Label": { "fontSize": 90 })");
    // The image fills the rectangle, so its ink measures the sheet before it is switched off to
    // leave the text alone.
    const Area sheet = LookAtInk().area;
    Find<Image>().setEnabled(false);

    // Words with spaces, a script without them, and a single word too long for one line, which has
    // to be broken.
    for (const std::string text :
         {"The tide turns twice a day, and the turbines turn with it.",
          "潮は一日に二度変わり、水車もそれに合わせて回ります。", "Donaudampfschifffahrtsgesellschaft"}) {
        Find<Label>().setText(text);
        const Area ink = LookAtInk().area;
        EXPECT_TRUE(sheet.Contains(ink.min) && sheet.Contains(ink.max)) << text;
        EXPECT_GT(ink.size().x, 0.7f * sheet.size().x) << text;
        EXPECT_GT(Find<Label>().preferredSize().y, 2 * 90) << text;
    }
}

TEST_F(Canvases, TabsLineTextUpAtWholeEms)
{
    Start(R"("Label": { "fontSize": 100, "wraps": false })");
    const auto width = [this](const char* text) {
        Find<Label>().setText(text);
        return Find<Label>().preferredSize().x;
    };
    const float x = width("x");
    EXPECT_NEAR(width("i\tx"), 100 + x, 0.5f);
    EXPECT_NEAR(width("m\tx"), 100 + x, 0.5f);
    // An em is 100 units here. Two m's end between 100 and 200, so the first tab leads to 200 and
    // the second to 300.
    EXPECT_NEAR(width("mm\t\tx"), 300 + x, 0.5f);
}

TEST_F(Canvases, AnImageIsFilledFadedAndCutByAScrollView)
{
    Start(R"("Image": {})",
          R"({ "name": "View", "active": false, "components": { "Rectangle": { "size": [500, 100] }, "ScrollView": {} },
                                 "children": [{ "components": { "Rectangle": { "size": [900, 900] }, "Image": {} } }] })");
    Image& image = Find<Image>("Sheet");
    const Ink whole = LookAtInk();
    const auto share = [&](const Ink& ink) {
        return Vec3(whole.area.FractionAt(ink.centre), float(ink.count) / float(whole.count));
    };

    image.fillAmount = 0.25f;
    EXPECT_THAT(share(LookAtInk()), Near(Vec3(0.125f, 0.5f, 0.25f), 0.02f));
    image.fill = Image::Fill::Radial;
    EXPECT_THAT(share(LookAtInk()), Near(Vec3(0.75f, 0.75f, 0.25f), 0.02f));
    image.fillAmount = 0.75f;
    // Without the upper left quarter, whose centre is (0.25, 0.75), the centre is at x = (0.5 -
    // 0.25 * 0.25) / 0.75 = 0.583 and y = (0.5 - 0.25 * 0.75) / 0.75 = 0.417.
    EXPECT_THAT(share(LookAtInk()), Near(Vec3(0.583f, 0.417f, 0.75f), 0.02f));

    image.fillAmount = 0;
    Find("View").SetActive(true);
    Find<CanvasGroup>().alpha = 0.5f;
    // The sheet's own image is filled to nothing, and the view cuts 900 by 900 units down to 500
    // by 100, which is 0.05 of the sheet.
    EXPECT_THAT(share(LookAtInk()), Near(Vec3(0.5f, 0.5f, 0.05f), 0.02f));
    EXPECT_THAT(LookAtInk().colour, Near(Colour::FromLinear({0.5f, 0.5f, 0.5f, 1}), 0.02f));
}

TEST_F(Canvases, ADamagedFontIsNamedAndShownAsAnError)
{
    Write("test/Torn.ttf", "not a font");
    Write("test/Font", R"({ "type": "Font", "regular": "test/Torn" })");
    Start(R"("Label": { "text": "Hello", "font": "test/Font" })");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test/Torn.ttf")));
    const Colour colour = LookAtInk().colour;
    EXPECT_TRUE(colour.r > 0.8f && colour.b > 0.8f && colour.g < 0.3f);
}

TEST(Markup, ShowsWhatItCannotReadRatherThanLosingIt)
{
    // Bytes that are not UTF-8 become one U+FFFD apiece, five for the overlong and surrogate
    // forms. Tags that do not fit stay as text, while good ones vanish even when left open. The
    // second literal is split because the b would otherwise be read as a digit of \xff.
    const std::pair<std::string, std::u32string> cases[] = {
        {"é€😀", U"é€😀"},
        {"a\xff"
         "b\xc3",
         U"a\ufffdb\ufffd"},
        {"\xc0\xaf\xed\xa0\x80", U"\ufffd\ufffd\ufffd\ufffd\ufffd"},
        {"<i>a</b><color=red>", U"<i>a</b><color=red>"},
        {"<b>a<color=#102030>b", U"ab"},
    };
    for (const auto& [text, shown] : cases) {
        Markup markup;
        markup.Parse(text);
        EXPECT_EQ(std::u32string(markup.characters.begin(), markup.characters.end()), shown);
    }
}

}
}
