/*
 * Checks the localisation table from reading its file to looking up, importing and converting
 * strings. Most tests pass a small table to Table(), which writes it, starts the engine and loads
 * it; the first test uses the table that comes with the game. The language is chosen by column
 * position, so expected ids count the language columns from 0. The database is a single shared
 * instance, so the tests that try several locales quit the engine after each.
 */
#include "game/text/StringDatabase.h"

#include "game/core/GlobalsManager.h"
#include "support/EngineTest.h"

namespace qel {
namespace {

class Strings : public EngineTest {
protected:
    /// Bars stand for tabs.
    StringDatabase& Table(std::string text)
    {
        // Keeps the columns visible in the tests, at the price that a text in a table cannot
        // contain a bar.
        std::ranges::replace(text, '|', '\t');
        Write("common/resources/data/localisation/localisation.tsv", text);
        engine();
        StringDatabase::instance().Load();
        return StringDatabase::instance();
    }
};

TEST_F(Strings, TheGameSpeaksTheUsersLanguage)
{
    // The encoding after the dot does not hinder the match, and Polish, which has no column, falls
    // back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_CA.UTF-8", "Continuer"}, {"ja_JP.UTF-8", "つづきから"}, {"en_US", "Continue"}, {"pl_PL", "Continue"}};
    for (const auto& [locale, text] : cases) {
        // The locale has to be set before GlobalsManager is created, and Quit() ends the round so
        // that the next locale is read afresh.
        setenv("LC_ALL", locale, true);
        engine();
        GlobalsManager::GetInstance();
        EXPECT_EQ(StringDatabase::instance().GetTranslation("{S000040}"), text) << locale;
        Quit();
    }
}

TEST_F(Strings, TheLocaleHasTheLastWordUnlessItCannotBeRead)
{
    // Column 1 lists pt-BR too, but column 2 also matches it and comes later, so pt_BR gives 2.
    // "C" cannot be read as a culture and leaves the first language.
    for (const auto& [locale, language] : {std::pair("pt_BR", 2), std::pair("pt_PT", 1), std::pair("C", 0)}) {
        setenv("LC_ALL", locale, true);
        const StringDatabase& strings = Table("ID|English (en)|Portuguese (pt-PT,pt-BR)|Brazilian (pt_BR)");
        GlobalsManager::GetInstance();
        EXPECT_EQ(strings.GetCurrentLanguageId(), language) << locale;
        // The comparison yields 0 or 1, so one error is expected for "C" and none for the others.
        EXPECT_EQ(TakeErrors().size(), language == 0);
        Quit();
    }
}

TEST_F(Strings, TheHeaderSaysWhichColumnsAreLanguages)
{
    // A header that is empty or starts with @ and a name is skipped, while a lone @ counts as a
    // language. Row C has no text and is left out, the blank line is ignored, and the spaces
    // around Quay are kept.
    const StringDatabase& strings = Table("ID|@notes|English (en)||@|Japanese (ja)\r\n"
                                          "B|note| Quay |x|at|岸\r\n\nA||Tide|||\r\nC");
    EXPECT_THAT(strings.GetLanguageList(), ElementsAre("English (en)", "@", "Japanese (ja)"));
    EXPECT_THAT(strings.GetStringIDListForLanguage(0), ElementsAre("B", "A"));
    EXPECT_TRUE(strings.GetLanguage(2).asianWrapping && !strings.GetLanguage(0).asianWrapping);
    EXPECT_EQ(strings.GetTranslationAllLanguages("{B}{A}"),
              "English (en): ' Quay Tide'\n@: 'at[Missing A]'\nJapanese (ja): '岸[Missing A]'\n");
    EXPECT_EQ(strings.GetSummary(), "2 strings in database.\nCurrent Language: English (en)\n\n"
                                    "English (en): 2 strings present.\n@: 1 strings present.\n"
                                    "Japanese (ja): 1 strings present.\n");
}

TEST_F(Strings, TheLastLanguageWithACodeInTheCultureWins)
{
    // A culture without a match leaves the language unchanged: en_US stays at 2, and iu, which has
    // a space before it in the header, stays at 0. Case is ignored, as FR-fr shows. For fr-CA both
    // fr and fr-CA match, and the later column gives 3.
    StringDatabase& strings = Table("ID|English (en-US,en-GB)|Scots (en-GB-sco)|French (fr)|Canadian (fr-CA, iu)");
    for (const auto& [culture, language] :
         {std::pair("FR-fr", 2), {"en_US", 2}, {"en-GB", 0}, {"iu", 0}, {"fr-CA", 3}}) {
        strings.SetCurrentLanguage(culture);
        EXPECT_EQ(strings.GetCurrentLanguageId(), language) << culture;
    }
    // A name without codes in brackets matches any culture, but an empty name matches none.
    EXPECT_TRUE(StringDatabase::IsLanguageMatch("No codes", "de-DE"));
    EXPECT_FALSE(StringDatabase::IsLanguageMatch("", "de-DE"));
}

TEST_F(Strings, IdsAreReplacedInOnePass)
{
    // The text of B contains an id itself, so {B} has to come out with {A} still in it: replaced
    // text is not searched again. An empty pair of braces and an unclosed one stay as they are.
    const StringDatabase& strings = Table("ID|English (en)\nA|Quay\nB|{A}\\nside");
    const std::pair<const char*, const char*> cases[] = {
        {"", "[Empty String]"},      {"The {A}, {x}.", "The Quay, [Missing x]."},
        {"{B}\\n", "{A}\nside\n"},   {"{{A}}", "Quay}"},
        {"{} {A} {A", "{} Quay {A"}, {"{{}", "[Missing ]"},
    };
    for (const auto& [text, translation] : cases)
        EXPECT_EQ(strings.GetTranslation(text), translation);
    EXPECT_TRUE(WasLogged("x not found for null - English (en) 0"));
}

TEST_F(Strings, ARepeatedIdStopsTheLoadAtItsRow)
{
    const StringDatabase& strings = Table("ID|English (en)\nA|Quay\nA|Pier\nB|Tide");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(localisation.tsv:3: "A")")));
    EXPECT_EQ(strings.GetTranslation("{A} {B}"), "Quay [Missing B]");
}

TEST_F(Strings, ImportingTurnsTextsIntoFreeIdsAndBack)
{
    StringDatabase& strings = Table("ID|English (en)\nS000020|Quay");
    strings.PushContext("Dialogue");
    strings.PushContext("Intro");
    // The text already holds a known id, so it comes back unchanged and nothing is modified. The
    // id still gets the current context, which is checked below.
    EXPECT_EQ(strings.AddLocaliseStringToDatabase("At the {S000020}", true), "At the {S000020}");
    EXPECT_FALSE(strings.modified());
    strings.PopContext();
    // New ids go up in tens and skip those in use: S000010 is free here, and the next new one is
    // S000030 because S000020 is taken.
    EXPECT_EQ(strings.AddLocaliseStringToDatabase("Tide", true), "{S000010}");
    // With false, an equal text gets an id of its own; with true, the existing S000010 is found
    // again.
    EXPECT_EQ(strings.AddLocaliseStringToDatabase("Tide", false), "{S000030}");
    EXPECT_EQ(strings.AddLocaliseStringToDatabase("Tide", true), "{S000010}");
    EXPECT_TRUE(strings.modified());
    EXPECT_EQ(strings.context().at("S000020"), "Dialogue Intro ");
    EXPECT_EQ(strings.context().at("S000030"), "Dialogue ");

    // In reverse mode the same call turns an id back into its text.
    strings.setImportReverseMode(true);
    EXPECT_EQ(strings.AddLocaliseStringToDatabase("{S000030}", true), "Tide");
    strings.PopContext();
    // Two contexts were pushed and both are gone by now, so this third pop is the one that logs
    // the error.
    strings.PopContext();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("StringDatabase: Popped too many contexts!")));
}

}
}
