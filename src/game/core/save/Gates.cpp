/*
 * These components ask the save manager for the record when they are enabled and pass the answer
 * on to objects, buttons, a text or navigation helpers. A missing save manager counts as nothing
 * unlocked, nothing found and no snapshot. Nothing is watched afterwards, so a feature unlocked
 * while a component is enabled shows only when it is next enabled.
 */
#include "game/core/save/Gates.h"

#include "engine/ui/controls/Button.h"
#include "game/core/GlobalsManager.h"
#include "game/core/components/Beside.h"
#include "game/core/menus/NavigationHelper.h"
#include "game/core/save/SaveManager.h"

namespace qel {
namespace {

bool IsUnlocked(std::string_view feature)
{
    const SaveManager* saveManager = GlobalsManager::FindSaveManager();
    return saveManager && saveManager->IsFeatureUnlocked(feature);
}

// Null means either that there is no save manager or that the manager gave no snapshot, and
// callers treat both alike.
const SaveState* SavedSnapshot()
{
    const SaveManager* saveManager = GlobalsManager::FindSaveManager();
    return saveManager ? saveManager->GetSaveState() : nullptr;
}

void SetButtonInteractable(const Component& gate, bool interactable)
{
    // A gate with no button beside it does nothing.
    if (auto* button = Beside<Button>(gate))
        button->setInteractable(interactable);
}

}

void FeatureUnlockEnable::Feature::Describe(TypeBuilder<Feature>& type)
{
    type.Field("_featureName", &Feature::_featureName)
        .Field("_enabled", &Feature::_enabled)
        .Field("_disabled", &Feature::_disabled);
}

void FeatureUnlockEnable::Describe(TypeBuilder<FeatureUnlockEnable>& type)
{
    type.Field("_feature", &FeatureUnlockEnable::_feature);
}

void FeatureUnlockEnable::OnEnable()
{
    for (const Feature& row : _feature) {
        const bool unlocked = IsUnlocked(row._featureName);
        // Either reference may be left empty, and the other object still follows the feature.
        if (row._enabled)
            row._enabled->object().SetActive(unlocked);
        if (row._disabled)
            row._disabled->object().SetActive(!unlocked);
    }
}

void FeatureUnlockedEnable::Describe(TypeBuilder<FeatureUnlockedEnable>& type)
{
    type.Field("_feature", &FeatureUnlockedEnable::_feature);
}

void FeatureUnlockedEnable::OnEnable()
{
    SetButtonInteractable(*this, SavedSnapshot() && IsUnlocked(_feature));
}

void SaveStateExistsEnable::Describe(TypeBuilder<SaveStateExistsEnable>& type)
{
    type.Field("_requireGameProgress", &SaveStateExistsEnable::_requireGameProgress);
}

void SaveStateExistsEnable::OnEnable()
{
    const SaveState* snapshot = SavedSnapshot();
    // The null test must come first, since `hasProgress()` is called on the snapshot. With
    // `_requireGameProgress` off, a snapshot without progress is enough.
    SetButtonInteractable(*this, snapshot && (!_requireGameProgress || snapshot->hasProgress()));
}

void CollectablesUIHelper::Describe(TypeBuilder<CollectablesUIHelper>& type)
{
    type.Field("_possibleCollectables", &CollectablesUIHelper::_possibleCollectables);
}

std::string CollectablesUIHelper::countText() const
{
    return fmt::format("{}/{}", _currentNumberOfCollectables, _possibleCollectables.size());
}

void CollectablesUIHelper::OnCreate()
{
    // Looked up once and kept for later enables. It may be null, in which case the count is still
    // made but not shown.
    _text = object().GetComponent<TextPartiallyLocalisedUI>();
}

void CollectablesUIHelper::OnEnable()
{
    const SaveManager* saveManager = GlobalsManager::FindSaveManager();
    const auto isFound = [&](const std::string& name) { return saveManager && saveManager->IsHiddenObjectFound(name); };
    // This counts entries of the list, not distinct names, so a name listed twice adds two to both
    // numbers. With eight entries of which three are found, the text is "3/8".
    _currentNumberOfCollectables = int(std::ranges::count_if(_possibleCollectables, isFound));
    if (_text)
        _text->SetUnlocalisedString(countText());
}

void NavigationBehaviourUnlockHelper::Describe(TypeBuilder<NavigationBehaviourUnlockHelper>& type)
{
    type.Field("_unlockFeatureName", &NavigationBehaviourUnlockHelper::_unlockFeatureName)
        .Field("_lockedIndex", &NavigationBehaviourUnlockHelper::_lockedIndex)
        .Field("_unlockedIndex", &NavigationBehaviourUnlockHelper::_unlockedIndex)
        .Field("_navigationHelpers", &NavigationBehaviourUnlockHelper::_navigationHelpers);
}

int NavigationBehaviourUnlockHelper::navigationIndex() const
{
    return IsUnlocked(_unlockFeatureName) ? _unlockedIndex : _lockedIndex;
}

void NavigationBehaviourUnlockHelper::OnEnable()
{
    // The index is worked out once, so the helpers all receive the same one.
    const int index = navigationIndex();
    for (const Ref<NavigationHelper>& helper : _navigationHelpers)
        if (helper)
            helper->SetNavigation(index);
}

}
