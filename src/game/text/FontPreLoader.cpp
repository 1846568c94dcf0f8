/*
 * Asks the font for the characters of each listed label, spread over frames by a coroutine.
 */
#include "game/text/FontPreLoader.h"

#include "engine/ui/Label.h"
#include "engine/ui/text/Font.h"

namespace qel {

void FontPreLoader::Describe(TypeBuilder<FontPreLoader>& type)
{
    type.Field("m_font", &FontPreLoader::m_font).Field("m_textFields", &FontPreLoader::m_textFields);
}

Routine FontPreLoader::Preload()
{
    for (size_t i = 0; i < m_textFields.size(); ++i) {
        // The wait stands before each entry but the first, so three entries take two waits. An
        // entry without a field or label still uses its frame.
        if (i > 0)
            co_await NextFrame();
        if (const Ref<TextLocalisedUI>& field = m_textFields[i])
            if (const Label* label = field->LocalisedText(); label && m_font)
                m_font->RequestCharacters(label->text(), label->isBold());
    }
}

}
