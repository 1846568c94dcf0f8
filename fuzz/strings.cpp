// The string table and the markup of its texts: a table's text, then texts that use its ids, tags and line breaks.

#include "Fuzzing.h"

#include "engine/data/ContentError.h"
#include "game/text/StringDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qel;
    // The table, then after a form feed the texts to translate, one on each line.
    const std::string_view input = Fuzzing::Text(data, size);
    const size_t split = std::min(input.find('\f'), input.size());
    Fuzzing::Get().Lay(std::string(StringDatabase::StringTablePath) + ".tsv", std::string(input.substr(0, split)));

    StringDatabase& strings = StringDatabase::instance();
    try {
        strings.ReadTable();
    } catch (const ContentError&) {
        // A twice given id: the rows before it stay.
    }
    std::string_view texts = input.substr(std::min(split + 1, input.size()));
    for (int language = 0; language < std::ssize(strings.GetLanguageList()); ++language) {
        strings.SetCurrentLanguage(language);
        for (std::string_view rest = texts; !rest.empty();) {
            const size_t end = std::min(rest.find('\n'), rest.size());
            const std::string_view text = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            strings.GetTranslation(text);
            strings.GetTranslation(text, nullptr, {}, false, 12);
            try {
                strings.CheckReferences(text);
            } catch (const ContentError&) {
            }
        }
    }
    return 0;
}
