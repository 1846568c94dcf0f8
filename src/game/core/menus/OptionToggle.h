#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Button;
class Label;
class NavigationHelper;

/// A row of the settings page: two buttons step through its values, and the index of the one shown is a setting.
class OptionToggle final : public Component {
public:
    static void Describe(TypeBuilder<OptionToggle>& type);

    int currentOption() const { return _currentOption; }

    void NextOption();
    void PreviousOption();
    void SetOption();
    void ReloadSavedValue();
    void SaveValue(bool causeSave);
    void DependentCallback(int value);

    void Check() const override;
    void OnFirstFrame() override;

private:
    /// The stored index, or the default where none is stored or the stored one is not among the values.
    int SavedValue() const;
    void ShowLabel();

    Ref<Label> _optionText;
    int _defaultOption = 0;
    std::string _optionSettingString;
    std::vector<std::string> _optionString;
    std::vector<std::string> _optionDisplayString;  ///< String ids, one for each value.
    Ref<Button> _nextButton;
    Ref<Button> _previousButton;
    std::vector<Ref<OptionToggle>> _dependents;
    int _dependentValue = 0;
    std::vector<Ref<NavigationHelper>> _navigationHelpers;
    int _currentOption = 0;
};

}
