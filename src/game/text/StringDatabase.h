#pragma once

#include "engine/system/PerRun.h"
#include "game/text/LocalisedString.h"
#include "game/text/TextHighlightData.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace qel {

/// Every text that the player reads, in every language. Content refers to a text by its id in braces.
///
/// The table is tab-separated, with an id and its texts on each line. The first line names each column's language and
/// its codes, as "English (en-US,en-GB)". A column whose name begins with @ is for comments.
class StringDatabase {
public:
    struct Language {
        std::string name;  ///< Its whole header.
        int column = 0;
        bool asianWrapping = false;
        std::map<std::string, std::string, std::less<>> _string;  ///< By id.
        std::vector<std::string> ids;                             ///< In the order in which they were added.

        /// False if it has the id already.
        bool Add(std::string_view id, std::string_view text);
    };

    static constexpr std::string_view StringTablePath = "data/localisation/localisation";

    /// It has only placeholder languages, and no texts, until it is loaded.
    static StringDatabase& instance() { return *_instance; }
    StringDatabase();

    /// Loads the table and the highlight tags, and chooses the language.
    void Init();

    /// What is wrong with the table is logged. Without the highlight tags the table is not read.
    void Load();

    /// False if there is no table. An id that is given twice throws a ContentError, and the rows before it stay.
    bool ReadTable();

    /// Throws a ContentError if the text refers to an id that some language lacks. "{0}" is no id.
    void CheckReferences(std::string_view text) const;

    // Translating. Without a language, it is into the current one.

    /// Replaces each id in braces, then with `processTags` the highlight and control tags, and then each backslash and
    /// n by a line break.
    std::string GetTranslation(std::string_view text, const Language* lang = nullptr, std::string_view category = {},
                               bool processTags = true, int asianLineLength = -1) const;

    /// "[Missing id]" if the language has no such text. Neither the default nor another language stands in.
    std::string GetLocalisedString(std::string_view stringId, std::string_view defaultValue = {},
                                   const Language* lang = nullptr) const;

    static std::string WrapAsianString(std::string text, int /*lineLength*/) { return text; }

    // Languages

    static int GetMasterLanguageId() { return 0; }
    const std::vector<std::string>& GetLanguageList() const { return _languageName; }
    const Language& GetLanguage(int languageId) const { return _text.at(languageId); }
    const std::vector<std::string>& GetStringIDListForLanguage(int langId) const { return GetLanguage(langId).ids; }

    /// The last language that matches wins. If none does, nothing changes.
    void SetCurrentLanguage(std::string_view isoCode);
    void SetCurrentLanguage(int langId) { _currentLanguage = langId; }
    int GetCurrentLanguageId() const { return _currentLanguage; }
    int currentLanguageIndex() const { return _currentLanguage; }
    void setCurrentLanguageIndex(int index) { _currentLanguage = index; }

    /// The current language's whole header.
    const std::string& currentLanguageISO() const { return _languageName.at(_currentLanguage); }

    void DetectSystemLanguage();

    /// The table's code for the user's language, or "en-US" with an error line. The game itself chooses by culture
    /// name.
    static std::string_view GetSystemLanguageISO();

    /// Whether `languageCheck` contains one of the header's codes, ignoring case.
    static bool IsLanguageMatch(std::string_view languageHeader, std::string_view languageCheck);
    static std::vector<std::string_view> ExtractISOCodes(std::string_view languageHeader);
    static bool IsAsianLanguage(std::string_view languageHeader);

    /// Null until it is loaded.
    const TextHighlightData* textHighlight() const { return _textHighlight.get(); }

    /// Forces subtitles on, whatever the player's setting.
    bool showSubtitles() const { return _showSubtitles; }
    void setShowSubtitles(bool show) { _showSubtitles = show; }

    std::string GetSummary() const;
    std::string GetTranslationAllLanguages(std::string_view text) const;

    // Importing, for authoring tools

    /// Gives the id markup for a literal text. With `allowMerge`, equal texts share an id.
    LocalisedString AddLocaliseStringToDatabase(std::string_view text, bool allowMerge);
    std::string ReverseLocaliseString(std::string_view text) const;
    std::optional<std::string> GetStringIDForText(std::string_view text) const;
    std::string AllocateNewString(std::string_view primaryLanguageText);
    std::string GetNextStringID();

    void PushContext(std::string info) { _currentContext.push_back(std::move(info)); }
    void PopContext();
    std::string GetCurrentContextString() const;

    /// By id, the context under which it was last imported.
    const std::map<std::string, std::string>& context() const { return _context; }

    /// Importing turns ids back into texts.
    bool importReverseMode() const { return _importReverseMode; }
    void setImportReverseMode(bool reverse) { _importReverseMode = reverse; }

    bool modified() const { return _modified; }
    void setModified(bool modified) { _modified = modified; }

private:
    void AddLanguage(std::string_view header, int column);
    void ReadHeader(std::string_view line);
    void ReadRow(std::string_view line);
    void AddDebugEntries();

    static constexpr std::array _asianLanguageList = {"zh-CN", "ja", "ko"};
    static PerRun<StringDatabase> _instance;

    std::vector<std::string> _languageName;
    std::vector<Language> _text;
    int _currentLanguage = 0;
    std::string _systemLanguageID;
    std::shared_ptr<TextHighlightData> _textHighlight;
    bool _showSubtitles = false;

    int _freeStringID = 0;  ///< The last number that was handed out.
    std::map<std::string, std::string> _context;
    std::vector<std::string> _currentContext;
    bool _importReverseMode = false;
    bool _modified = false;
};

}
