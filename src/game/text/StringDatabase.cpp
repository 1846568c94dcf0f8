/*
 * Loads a table of texts by id and language, and turns markup such as "{S000010}" into the text to
 * show. Init loads the table first and then matches the user's culture name against its headers,
 * because the current language is an index into the columns just read. Translation cuts the markup
 * at each id, looks the ids up, and then handles tags and line breaks. The import methods go the
 * other way, from a literal text to an id in the master language, which is the first one.
 * _languageName and _text run in parallel and share their indices.
 */
#include "game/text/StringDatabase.h"

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/system/Log.h"
#include "engine/system/Platform.h"
#include "game/debug/DebugParameterPanel.h"

namespace qel {
namespace {

// Allocated ids are multiples of this: counting from 0, the first are S000010 and S000020, with
// nine numbers unused between them.
constexpr int kIdStep = 10;

// Lines are split at the line feed, so a table with CR LF endings leaves a CR on the last cell. It
// would make an empty cell count as a text.
std::string_view WithoutFinalCr(std::string_view cell)
{
    return cell.ends_with('\r') ? cell.substr(0, cell.size() - 1) : cell;
}

/// Takes the text up to the next id in braces, and that id, off the front of `text`. None if there is no further id.
std::optional<std::pair<std::string_view, std::string_view>> TakeReference(std::string_view& text)
{
    size_t open = text.find('{');
    // An empty pair of braces is no reference and stays in the text: "{} of {S000010}" gives "{}
    // of " and S000010.
    while (open != text.npos && text.substr(open).starts_with("{}"))
        open = text.find('{', open + 1);
    // If no brace was found, open is npos and this search fails too, so one test covers both a
    // missing and an unclosed brace. The text is then left untouched, and callers still hold the
    // remainder.
    const size_t close = text.find('}', open);
    if (close == text.npos)
        return std::nullopt;

    // Skips a run of opening braces, so "{{S000010}" also gives S000010. It can't pass close, as
    // the closing brace itself ends the run.
    const size_t start = text.find_first_not_of('{', open);
    const std::pair taken(text.substr(0, open), text.substr(start, close - start));
    text.remove_prefix(close + 1);
    return taken;
}

// A real line break ends a table row, so texts write theirs as a backslash and an n.
std::string WithLineBreaks(std::string text)
{
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

/// As "fr-FR". Empty if the user has chosen none.
std::string CultureName()
{
    const platform::Locale locale = platform::UserLocale().value_or(platform::Locale());
    return locale.country.empty() ? locale.language : locale.language + '-' + locale.country;
}

}

PerRun<StringDatabase> StringDatabase::_instance;

bool StringDatabase::Language::Add(std::string_view id, std::string_view text)
{
    // An id that is present keeps its first text. The list grows only with the map, so both hold
    // the same ids, and the list adds the order that the sorted map loses.
    const bool isNew = _string.emplace(id, text).second;
    if (isNew)
        ids.emplace_back(id);
    return isNew;
}

StringDatabase::StringDatabase()
{
    // These give index 0 a language before a table is read. ReadHeader discards them.
    for (const char* header : {"English (en-US,en-GB)", "French (fr)", "German (de)", "Spanish (es,es-ES)",
                               "Klingon (tlh)", "Esperanto (epo)"})
        AddLanguage(header, 0);
}

void StringDatabase::Init()
{
    Load();
    // A content check needs the table but no chosen language or debug entries.
    if (Engine::Get().options().checkContent)
        return;
    DetectSystemLanguage();
    SetCurrentLanguage(_systemLanguageID);
    AddDebugEntries();
}

void StringDatabase::AddDebugEntries()
{
    // A click is applied before the value is written, so the entry shows the new state at once.
    // With three languages, a click at index 2 goes back to 0. Both lambdas hold this, so they
    // must not be called once the database is gone.
    const auto language = [this](bool clicked, std::string& name, std::string& value) {
        if (clicked && ++_currentLanguage >= std::ssize(_text))
            _currentLanguage = 0;
        name = "Language";
        value = currentLanguageISO();
    };
    const auto subtitles = [this](bool clicked, std::string& name, std::string& value) {
        if (clicked)
            _showSubtitles = !_showSubtitles;
        name = "Subtitles";
        value = _showSubtitles ? "On" : "Off";
    };
    DebugParameterPanel::CreateDebugParameter({nullptr, language});
    DebugParameterPanel::CreateDebugParameter({nullptr, subtitles});
}

void StringDatabase::Load()
{
    // Numbering starts over with each load, and GetNextStringID steps past the ids that the table
    // already uses.
    _freeStringID = 0;
    _textHighlight = Assets::LoadResource<TextHighlightData>(TextHighlightData::ResourcePath);
    if (!_textHighlight)
        Log::Error("Text highlight file not present! Please create data/texthighlight/TextHighlight.asset in any "
                   "resources folder!");
    try {
        // Without highlight data the table is only looked up, to report whether it is missing as
        // well.
        if (_textHighlight ? !ReadTable() : !Assets::LoadResource<TextAsset>(StringTablePath))
            Log::Error("Localisation file not present!");
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

bool StringDatabase::ReadTable()
{
    const auto table = Assets::LoadResource<TextAsset>(StringTablePath);
    if (!table)
        return false;

    std::string_view rest = table->text;
    ReadHeader(TakeUntil(rest, '\n'));
    for (int line = 2; !rest.empty(); ++line) {
        try {
            ReadRow(TakeUntil(rest, '\n'));
        } catch (const ContentError& error) {
            throw error.PlacedAt(fmt::format("{}.tsv:{}", table->path(), line));
        }
    }
    return true;
}

void StringDatabase::ReadHeader(std::string_view line)
{
    _languageName.clear();
    _text.clear();
    const std::vector<std::string_view> cells = Split(line, '\t');
    // Column 0 holds the ids. Skipped columns still count: with an id, English, a comment and
    // French, the languages get columns 1 and 3 but indices 0 and 1.
    for (int column = 1; column < std::ssize(cells); ++column) {
        const std::string_view header = WithoutFinalCr(cells[column]);
        const bool isComment = header.size() > 1 && header[0] == '@';
        if (!header.empty() && !isComment)
            AddLanguage(header, column);
    }
}

// The one place that extends both lists, which keeps an index valid in either.
void StringDatabase::AddLanguage(std::string_view header, int column)
{
    _languageName.emplace_back(header);
    _text.push_back({std::string(header), column, IsAsianLanguage(header)});
}

void StringDatabase::ReadRow(std::string_view line)
{
    const std::vector<std::string_view> cells = Split(line, '\t');
    for (Language& language : _text) {
        // A row may be shorter than the header. Its missing cells read as empty, and an empty cell
        // stores nothing, so the id stays absent from that language.
        const std::string_view text = language.column < std::ssize(cells) ? WithoutFinalCr(cells[language.column]) : "";
        // The clash is judged by language: two rows with the same id pass if one has only an
        // English text and the other only a French one.
        if (!text.empty() && !language.Add(cells[0], text))
            throw ContentError(fmt::format("\"{}\" has a text in {} already", cells[0], language.name));
    }
}

void StringDatabase::CheckReferences(std::string_view text) const
{
    while (const auto reference = TakeReference(text)) {
        const std::string_view id = reference->second;
        // All digits means a format slot such as "{0}", which is filled elsewhere.
        if (id.find_first_not_of("0123456789") == id.npos)
            continue;
        for (const Language& language : _text)
            if (!language._string.contains(id))
                throw ContentError(fmt::format("the string id \"{}\" has no text in {}", id, language.name));
    }
}

std::string StringDatabase::GetTranslation(std::string_view text, const Language* lang, std::string_view category,
                                           bool processTags, int asianLineLength) const
{
    if (text.empty())
        return "[Empty String]";

    std::string translation;
    // TakeReference shortens the text as it goes, so what is left after the loop is the tail
    // behind the last id. "Press {S000010} now" is built from "Press ", the looked-up text and "
    // now". Ids inside a looked-up text are not resolved by this loop.
    while (const auto reference = TakeReference(text))
        translation.append(reference->first).append(GetLocalisedString(reference->second, {}, lang));
    translation.append(text);
    if (processTags && _textHighlight)
        translation = _textHighlight->ProcessString(translation, category);
    // Comes after the tags, so that the texts put in for them get their line breaks too.
    translation = WithLineBreaks(std::move(translation));

    if (GetLanguage(_currentLanguage).asianWrapping)
        return WrapAsianString(std::move(translation), asianLineLength);
    return translation;
}

std::string StringDatabase::GetLocalisedString(std::string_view stringId, std::string_view /*defaultValue*/,
                                               const Language* lang) const
{
    // The index can be set without a check. The cast makes a negative one huge, so a single
    // comparison rejects both ends.
    const Language* current = size_t(_currentLanguage) < _text.size() ? &_text[_currentLanguage] : nullptr;
    if (const Language* searched = lang ? lang : current)
        if (const auto found = searched->_string.find(stringId); found != searched->_string.end())
            return found->second;

    Log::Info("{0} not found for {1} - {2} {3}", stringId, lang ? lang->name.c_str() : "null",
              current ? current->name.c_str() : "OutOfRange", _currentLanguage);
    for (const std::string& name : _languageName)
        Log::Info("Language {0}", name);
    return fmt::format("[Missing {}]", stringId);
}

// An empty code, from a user without a locale, contains none of the headers' codes, so the
// language set before stays.
void StringDatabase::SetCurrentLanguage(std::string_view isoCode)
{
    for (int language = 0; language < std::ssize(_languageName); ++language) {
        if (IsLanguageMatch(_languageName[language], isoCode)) {
            _currentLanguage = language;
            Log::Info("Matched langauge header: {}", _languageName[language]);
        }
    }
}

void StringDatabase::DetectSystemLanguage()
{
    _systemLanguageID = CultureName();
    Log::Info("Detected language ISO: {}", _systemLanguageID);
}

std::string_view StringDatabase::GetSystemLanguageISO()
{
    static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
        {"en", "en-US"}, {"fr", "fr"}, {"de", "de"},      {"es", "es"}, {"ru", "ru"}, {"pl", "pl"},
        {"pt", "pt"},    {"ko", "ko"}, {"zh", "zh-Hans"}, {"ja", "ja"}, {"nl", "nl"}, {"it", "it"}};

    // The country is ignored here: a user with German and Austria gets "de".
    const std::string language = platform::UserLocale().value_or(platform::Locale()).language;
    for (const auto& [systemLanguage, code] : kCodes)
        if (systemLanguage == language)
            return code;
    Log::Error("There is no code for the system language \"{}\"", language);
    return "en-US";
}

bool StringDatabase::IsLanguageMatch(std::string_view languageHeader, std::string_view languageCheck)
{
    const std::string check = ToLower(languageCheck);
    // The header's code is sought in the check and not the reverse. "French (fr)" matches "fr-FR",
    // but a header with only "fr-FR" does not match "fr".
    const auto isInCheck = [&](std::string_view code) { return check.find(ToLower(code)) != check.npos; };
    return !languageHeader.empty() && std::ranges::any_of(ExtractISOCodes(languageHeader), isInCheck);
}

std::vector<std::string_view> StringDatabase::ExtractISOCodes(std::string_view languageHeader)
{
    const size_t open = languageHeader.find('(');
    // Without an opening bracket this search fails as well, so a header that lacks either one
    // yields no code text. "English (en-US,en-GB)" gives "en-US" and "en-GB", as views into the
    // header, which must outlive them.
    const size_t close = languageHeader.find(')', open);
    return Split(close != languageHeader.npos ? languageHeader.substr(open + 1, close - open - 1) : "", ',');
}

bool StringDatabase::IsAsianLanguage(std::string_view languageHeader)
{
    // The listed code takes the part of the user's language, so a header with plain "zh" matches
    // through "zh-CN".
    return std::ranges::any_of(_asianLanguageList, [&](auto code) { return IsLanguageMatch(languageHeader, code); });
}

std::string StringDatabase::GetSummary() const
{
    std::string summary = fmt::format("{} strings in database.\nCurrent Language: {}\n\n",
                                      GetLanguage(GetMasterLanguageId()).ids.size(), currentLanguageISO());
    for (const Language& language : _text)
        summary += fmt::format("{}: {} strings present.\n", language.name, language.ids.size());
    return summary;
}

// A language without one of the ids shows "[Missing id]" in its line, which makes gaps easy to
// spot.
std::string StringDatabase::GetTranslationAllLanguages(std::string_view text) const
{
    std::string all;
    for (const Language& language : _text)
        all += fmt::format("{}: '{}'\n", language.name, GetTranslation(text, &language));
    return all;
}

LocalisedString StringDatabase::AddLocaliseStringToDatabase(std::string_view text, bool allowMerge)
{
    // Reverse mode returns before a string is allocated or a context is recorded.
    if (_importReverseMode)
        return ReverseLocaliseString(text);

    LocalisedString markup(text);
    // Any opening brace marks the text as markup already, and it is returned unchanged. "Start"
    // becomes "{S000010}" if that is the next free id.
    if (!text.empty() && text.find('{') == text.npos) {
        _modified = true;
        const std::optional<std::string> known = allowMerge ? GetStringIDForText(text) : std::nullopt;
        markup = '{' + (known ? *known : AllocateNewString(text)) + '}';
    }
    // Ids that were in the markup before get the current context too, replacing their old one. The
    // loop reads views into markup, so markup must not change meanwhile.
    for (std::string_view rest = markup; const auto reference = TakeReference(rest);)
        _context[std::string(reference->second)] = GetCurrentContextString();
    return markup;
}

std::string StringDatabase::ReverseLocaliseString(std::string_view text) const
{
    // Tag processing is off, so highlight and control tags stay as they were written.
    return GetTranslation(text, nullptr, {}, false);
}

std::optional<std::string> StringDatabase::GetStringIDForText(std::string_view text) const
{
    const Language& master = GetLanguage(GetMasterLanguageId());
    // Goes by order of adding, so of several ids with the same text the oldest is reused. The
    // match is exact, including case.
    for (const std::string& id : master.ids)
        if (master._string.at(id) == text)
            return id;
    return std::nullopt;
}

std::string StringDatabase::AllocateNewString(std::string_view primaryLanguageText)
{
    std::string id = GetNextStringID();
    // Only the master language gets the text. Until the others have one, they show "[Missing id]"
    // and CheckReferences rejects the id.
    _text.at(GetMasterLanguageId()).Add(id, primaryLanguageText);
    return id;
}

std::string StringDatabase::GetNextStringID()
{
    std::string id;
    // The counter moves on with each try, so with S000010 and S000020 taken the result is S000030.
    do
        id = fmt::format("S{:06}", _freeStringID += kIdStep);
    while (GetLanguage(GetMasterLanguageId())._string.contains(id));
    return id;
}

void StringDatabase::PopContext()
{
    // An unmatched pop is logged and otherwise ignored, as pop_back on an empty vector is
    // undefined.
    if (_currentContext.empty())
        Log::Error("StringDatabase: Popped too many contexts!");
    else
        _currentContext.pop_back();
}

std::string StringDatabase::GetCurrentContextString() const
{
    std::string labels;
    // Runs from the outermost label inwards with a space after each, so "Menu" and "Title" give
    // "Menu Title " with a space at the end.
    for (const std::string& label : _currentContext)
        labels += label + ' ';
    return labels;
}

}
