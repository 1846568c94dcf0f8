/*
 * Holds the index of a settings row's value and passes it on to the label, the dependent rows and
 * the navigation helpers. The index is read from the save on the first frame, and the two buttons
 * then step it. Steps stay in memory until SaveValue is called, and ReloadSavedValue drops them.
 */
#include "game/core/menus/OptionToggle.h"

#include "engine/data/ContentError.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/core/GlobalsManager.h"
#include "game/core/menus/NavigationHelper.h"
#include "game/core/save/SaveManager.h"
#include "game/text/StringDatabase.h"

namespace qel {

void OptionToggle::Describe(TypeBuilder<OptionToggle>& type)
{
    using T = OptionToggle;
    type.Field("_optionText", &T::_optionText)
        .Field("_defaultOption", &T::_defaultOption)
        .Field("_optionSettingString", &T::_optionSettingString)
        .Field("_optionString", &T::_optionString)
        .Field("_optionDisplayString", &T::_optionDisplayString)
        .Field("_nextButton", &T::_nextButton)
        .Field("_previousButton", &T::_previousButton)
        .Field("_dependents", &T::_dependents)
        .Field("_dependentValue", &T::_dependentValue)
        .Field("_navigationHelpers", &T::_navigationHelpers)
        .Operation("NextOption", &T::NextOption)
        .Operation("PreviousOption", &T::PreviousOption);
}

void OptionToggle::Check() const
{
    // A template's row may leave its values to whoever uses it.
    if (_optionString.empty())
        return;
    if (_optionSettingString.empty())
        throw ContentError("a settings row needs an \"_optionSettingString\"");
    if (_optionDisplayString.size() != _optionString.size())
        throw ContentError(
            "a settings row needs a label in \"_optionDisplayString\" for each of its \"_optionString\"");
    if (_defaultOption < 0 || _defaultOption >= std::ssize(_optionString))
        throw ContentError("\"_defaultOption\" is not one of the row's values");
    // The braces turn the bare id into a reference within a text, which is the form checked here:
    // id "x" is checked as "{x}".
    for (const std::string& id : _optionDisplayString)
        StringDatabase::instance().CheckReferences('{' + id + '}');
}

void OptionToggle::OnFirstFrame()
{
    if (_nextButton)
        _nextButton->clicked.Add(this, &OptionToggle::NextOption);
    if (_previousButton)
        _previousButton->clicked.Add(this, &OptionToggle::PreviousOption);
    _currentOption = SavedValue();
    SetOption();
}

int OptionToggle::SavedValue() const
{
    const SaveManager* saves = GlobalsManager::FindSaveManager();
    // Having no save manager gives -1 as well, so both cases fail the range test below and end at
    // the default. With three values, a stored 2 is kept while 3 or -1 gives the default.
    const int stored = saves ? saves->GetSetttingsOption(_optionSettingString, -1) : -1;
    // The save is outside input.
    return stored >= 0 && stored < std::ssize(_optionString) ? stored : _defaultOption;
}

void OptionToggle::ShowLabel()
{
    if (_optionText && _currentOption < std::ssize(_optionDisplayString))
        _optionText->setText(StringDatabase::instance().GetLocalisedString(_optionDisplayString[_currentOption]));
    // Dependents are told the index, not the text. They do not pass it on, so rows that depend on
    // a dependent are not reached from here.
    for (const Ref<OptionToggle>& dependent : _dependents)
        if (dependent)
            dependent->DependentCallback(_currentOption);
}

void OptionToggle::SetOption()
{
    ShowLabel();
    for (const Ref<NavigationHelper>& helper : _navigationHelpers)
        if (helper)
            helper->SetNavigation(_currentOption);
}

void OptionToggle::NextOption()
{
    // At least 1, so that a row without values does not divide by zero. With three values, index 2
    // steps to 0.
    const int count = std::max(int(_optionString.size()), 1);
    _currentOption = (_currentOption + 1) % count;
    SetOption();
}

void OptionToggle::PreviousOption()
{
    // Wraps the other way: with three values, 0 steps to 2, and a row without values stays at 0.
    _currentOption = _currentOption > 0 ? _currentOption - 1 : std::max(int(_optionString.size()) - 1, 0);
    SetOption();
}

void OptionToggle::ReloadSavedValue()
{
    _currentOption = SavedValue();
    ShowLabel();
}

// What is stored is the index, so reordering _optionString changes what existing saves mean.
void OptionToggle::SaveValue(bool causeSave)
{
    if (SaveManager* saves = GlobalsManager::FindSaveManager())
        saves->SetSettingsOption(_optionSettingString, _currentOption, causeSave);
}

// Switches the whole row on or off. A row that is off is left out by PauseMenuManager::ShownRows,
// and so is neither saved nor reloaded with the page.
void OptionToggle::DependentCallback(int value)
{
    object().SetActive(value == _dependentValue);
}

}
