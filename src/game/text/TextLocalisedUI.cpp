/*
 * Fetches translations from the string database and puts them on the label of the same object.
 * Enabling a TextLocalisedUI and calling LocalisedText both go through the virtual
 * SetLocalisationstring, so the partly localised variant only has to override that one step.
 * Storing another text does not touch the label until the next refresh. ShowText stands apart and
 * translates once.
 */
#include "game/text/TextLocalisedUI.h"

#include "engine/ui/Label.h"
#include "game/text/StringDatabase.h"

namespace qel {

void TextLocalisedUI::Describe(TypeBuilder<TextLocalisedUI>& type)
{
    type.Field("_text", &TextLocalisedUI::_text);
}

void TextLocalisedUI::Check() const
{
    StringDatabase::instance().CheckReferences(_text);
}

Label* TextLocalisedUI::p_text()
{
    // Looked up on first use and kept. While no label is found, the search is repeated at each
    // call.
    if (!m_text)
        m_text = object().GetComponent<Label>();
    return m_text.get();
}

Label* TextLocalisedUI::LocalisedText()
{
    SetLocalisationstring();
    return p_text();
}

void TextLocalisedUI::Localise()
{
    StringDatabase& strings = StringDatabase::instance();
    // Pushed and popped around the one call, so that the shared database does not keep this
    // context for whoever uses it next.
    strings.PushContext("UI");
    _text = strings.AddLocaliseStringToDatabase(_text, true);
    strings.PopContext();
}

std::string TextLocalisedUI::SetLocalisationstring()
{
    std::string translation = StringDatabase::instance().GetTranslation(_text);
    if (Label* label = p_text())
        label->setText(translation);
    return translation;
}

void TextPartiallyLocalisedUI::Describe(TypeBuilder<TextPartiallyLocalisedUI>& type)
{
    type.Base<TextLocalisedUI>()
        .Field("_unlocalisedString", &TextPartiallyLocalisedUI::_unlocalisedString)
        .Field("_requireLineBreak", &TextPartiallyLocalisedUI::_requireLineBreak)
        .Field("_unlocalisedStringFirst", &TextPartiallyLocalisedUI::_unlocalisedStringFirst);
}

void TextPartiallyLocalisedUI::SetUnlocalisedString(std::string unlocalisedString)
{
    _unlocalisedString = std::move(unlocalisedString);
    SetLocalisationstring();
}

std::string TextPartiallyLocalisedUI::SetLocalisationstring()
{
    const std::string translated = StringDatabase::instance().GetTranslation(_text);
    // Nothing but the optional line break goes between the parts, so a space has to be in one of
    // them. With "Coins" translated and "12" not, the default flags give "Coins12"; with both
    // flags set it is "12", a line break, then "Coins".
    const std::string between = _requireLineBreak ? "\n" : "";
    std::string joined =
        _unlocalisedStringFirst ? _unlocalisedString + between + translated : translated + between + _unlocalisedString;
    if (Label* label = p_text())
        label->setText(joined);
    return joined;
}

void ShowText::Describe(TypeBuilder<ShowText>& type)
{
    type.Field("id", &ShowText::id).Field("text", &ShowText::text);
}

void ShowText::Check() const
{
    StringDatabase::instance().CheckReferences(id);
}

void ShowText::OnCreate()
{
    text = object().GetComponent<Label>();
    if (text)
        text->setText(StringDatabase::instance().GetTranslation(id));
}

}
