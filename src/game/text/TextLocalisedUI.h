#pragma once

#include "engine/scene/Component.h"
#include "game/text/Localisable.h"
#include "game/text/LocalisedString.h"

namespace qel {

class Label;

/// Shows a text of the table on the label beside it, translated whenever it is enabled.
class TextLocalisedUI : public Component, public Localisable {
public:
    static void Describe(TypeBuilder<TextLocalisedUI>& type);

    /// The label after it has been refreshed. Null if there is no label beside it.
    Label* LocalisedText();

    void Localise() override;

    /// Puts the translation on the label, with its tags, and gives it back.
    virtual std::string SetLocalisationstring();

    void setText(LocalisedString text) { _text = std::move(text); }

    void Check() const override;
    void OnEnable() override { SetLocalisationstring(); }

protected:
    Label* p_text();

    LocalisedString _text;  ///< The string to be shown on the text label

private:
    Ref<Label> m_text;
};

/// A translated text joined to one that is not translated, such as a count.
class TextPartiallyLocalisedUI final : public TextLocalisedUI {
public:
    static void Describe(TypeBuilder<TextPartiallyLocalisedUI>& type);

    void SetUnlocalisedString(std::string unlocalisedString);
    std::string SetLocalisationstring() override;

private:
    std::string _unlocalisedString;
    bool _requireLineBreak = false;
    bool _unlocalisedStringFirst = false;
};

/// Translates the label beside it once, when it is created.
class ShowText final : public Component {
public:
    static void Describe(TypeBuilder<ShowText>& type);

    void Check() const override;
    void OnCreate() override;

private:
    LocalisedString id;
    Ref<Label> text;
};

}
