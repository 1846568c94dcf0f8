/*
 * Checks how raw text becomes what a label shows: ids turn into translations, highlight tags into
 * colours and bracketed control names into the name for the current hardware. Markup writes a
 * small highlight table and string table of its own before the engine starts, so its expected
 * colours come from there. ControlNames boots the game and uses its real data. The label and font
 * tests load UI components and check when they refresh.
 */
#include "engine/data/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Font.h"
#include "game/player/SwitchHandAliases.h"
#include "game/text/ControlStrings.h"
#include "game/text/FontPreLoader.h"
#include "game/text/StringDatabase.h"
#include "game/text/TextLocalisedUI.h"
#include "support/GameTest.h"

namespace qel {
namespace {

class Markup : public EngineTest {
protected:
    Markup()
    {
        // Two entries share the tag "hint". The first one wins, so green is expected and the red
        // of the second never appears; its category "menu" replaces green with yellow.
        Write("common/resources/data/texthighlight/TextHighlight",
              R"({ "type": "TextHighlightData", "_highlightTypes": [
                   { "tagName": "hint", "color": "#00ff00", "category": [{ "name": "menu", "color": "#ffff00" }] },
                   { "tagName": "hint", "color": "#ff0000" }] })");
        Write("common/resources/data/localisation/localisation.tsv",
              "ID\tEnglish (en)\nFound\tFound\nTide\tThe <hint>tide</hint>\n");
        // Both files have to be written before the engine starts and the table is loaded from
        // them.
        engine();
        strings().Load();
    }

    static StringDatabase& strings() { return StringDatabase::instance(); }
};

TEST_F(Markup, HighlightTagsBecomeColoursOfTheirCategory)
{
    const TextHighlightData& highlights = *strings().textHighlight();
    // An unknown category falls back to the tag's own colour. A tag that the table does not list
    // stays as it is, even if it begins like a listed one, and so do stray angle brackets.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a <hint>word</hint>", "", "a <color=#00FF00>word</color>"},
        {"a <hint>word</hint>", "menu", "a <color=#FFFF00>word</color>"},
        {"<hint>word</hint>", "pause", "<color=#00FF00>word</color>"},
        {"<b>bold</b> <hint2>x</hint2>", "", "<b>bold</b> <hint2>x</hint2>"},
        {"1 < 2 <> 3 <", "", "1 < 2 <> 3 <"},
        {"no [use] scheme", "", "no [use] scheme"},
    };
    for (const auto& [text, category, processed] : cases)
        EXPECT_EQ(highlights.ProcessString(text, category), processed) << text << category;

    // The input ends in a backslash and an n, two characters that the translation turns into a
    // real line break.
    EXPECT_EQ(strings().GetTranslation("{Tide}\\n"), "The <color=#00FF00>tide</color>\n");
    // The last argument turns highlighting off, which leaves the tags in the text.
    EXPECT_EQ(strings().GetTranslation("{Tide}", nullptr, {}, false), "The <hint>tide</hint>");
    // Alpha is dropped and channels are rounded down: 0.5 * 255 = 127.5 becomes 127, which is 7F.
    EXPECT_EQ(TextHighlightData::HexColor(Colour{1, 0.5f, 0, 0.2f}), "#FF7F00");
}

TEST_F(Markup, LabelsTranslateWhenEnabledAndJoinTheirPlainPart)
{
    Load(R"({ "name": "Title", "components": { "Label": {}, "TextLocalisedUI": { "_text": "{Found}!" } } },
            { "name": "Count", "components": { "Label": {}, "TextPartiallyLocalisedUI": { "_text": "{Found}", "_requireLineBreak": true } } },
            { "name": "First", "components": { "Label": {}, "TextPartiallyLocalisedUI": { "_text": "{Found}", "_unlocalisedString": "3/7", "_unlocalisedStringFirst": true } } },
            { "name": "Once", "components": { "Label": {}, "ShowText": { "id": "{Tide}" } } },
            { "name": "Found", "components": { "Label": {}, "TextPartiallyLocalisedUI": { "_text": "{Found}" },
                                               "CollectablesUIHelper": { "_possibleCollectables": ["Shell", "Coin"] } } })");
    EXPECT_EQ(Find<Label>("Title").text(), "Found!");
    EXPECT_EQ(Find<Label>("Once").text(), "The <color=#00FF00>tide</color>");
    EXPECT_EQ(Find<Label>("First").text(), "3/7Found");
    // The helper fills in the plain part: none found out of the two possible collectables.
    EXPECT_EQ(Find<Label>("Found").text(), "Found0/2");

    // The label changes within this call, with no Step in between, and `_requireLineBreak` puts
    // the break between the two parts.
    Find<TextPartiallyLocalisedUI>("Count").SetUnlocalisedString("3/7");
    EXPECT_EQ(Find<Label>("Count").text(), "Found\n3/7");
}

TEST_F(Markup, TheFontPreLoaderTakesOneLabelAFrame)
{
    const auto font = Assets::Load<Font>("common/fonts/Plain");
    // Later counts are taken relative to this one, so glyphs that the font already holds do not
    // matter.
    const int before = font->glyphCount();
    // The parent is inactive, so these labels are not enabled and the new glyphs have to come from
    // the preloader. Each text brings three letters that the others do not have.
    Load(R"({ "name": "Labels", "active": false, "children": [
              { "name": "1", "components": { "Label": {}, "TextLocalisedUI": { "_text": "abc" } } },
              { "name": "2", "components": { "Label": {}, "TextLocalisedUI": { "_text": "def" } } },
              { "name": "3", "components": { "Label": {}, "TextLocalisedUI": { "_text": "ghi" } } }] },
            { "components": { "FontPreLoader": { "m_font": "common/fonts/Plain", "m_textFields": ["Labels/1", "Labels/2", "Labels/3"] } } })");
    // The first label is already done when Load returns. The next two frames take one each, and
    // the last frame has nothing left to add, which gives 3, 6, 9 and 9.
    std::vector<int> glyphs = {font->glyphCount() - before};
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        glyphs.push_back(font->glyphCount() - before);
    }
    EXPECT_THAT(glyphs, ElementsAre(3, 6, 9, 9));
    EXPECT_EQ(Find<Label>("Labels/3").text(), "ghi") << "refreshed, though never enabled";
}

class ControlNames : public GameTest {
protected:
    static std::string Translated(std::string_view text) { return StringDatabase::instance().GetTranslation(text); }
};

TEST_F(ControlNames, FollowTheLiveSchemeAndNeverLeadBackToThemselves)
{
    Boot();
    EXPECT_EQ(Translated("Press <hint>[use]</hint>"), "Press <color=#FFC860>the trigger</color>");
    EXPECT_EQ(Translated("[jump]"), "*Missing control name: jump*");
    // The lookup yields "[Missing S999999]", whose square brackets are then read as a control
    // name, hence the doubled message.
    EXPECT_EQ(Translated("{S999999}"), "*Missing control name: Missing S999999*");

    // The same text now names another button, so control names are resolved at each translation
    // and not stored with the string.
    SwitchHandAliases::instance()->OnHardwareChanged(SDK_PlayStationVRInput::Controller::Move);
    EXPECT_EQ(Translated("Press [use]"), "Press the Move button");

    Load(R"({ "name": "Loops", "components": { "ControlStrings": { "_control": [
              { "controlNameTag": "self", "controlDisplayName": "the [self] button" },
              { "controlNameTag": "ping", "controlDisplayName": "[pong]" },
              { "controlNameTag": "pong", "controlDisplayName": "[ping]!" }] } } })");
    // Control names are taken from the object in the hand, so this puts the looping definitions in
    // force.
    PlayerRig::setHandObject(Hand::Left, &Find("Loops"));
    EXPECT_EQ(Translated("[self]"), "the [self] button");
    // A name is not expanded again inside its own expansion. "[ping]" becomes "[pong]" and then
    // "[ping]!", where it stops; "[pong]" becomes "[ping]!" and then "[pong]!".
    EXPECT_EQ(Translated("[ping] [pong]"), "[ping]! [pong]!");
}

}
}
