/*
 * Writes a navigation setup to a Selectable, either the one at an index that a caller such as
 * OptionToggle passes in, or the one for the running platform, once on the first frame. Where no
 * entry fits, the button keeps the navigation it had.
 */
#include "game/core/menus/NavigationHelper.h"

namespace qel {

void NavigationHelper::Describe(TypeBuilder<NavigationHelper>& type)
{
    type.Field("_navigationOptions", &NavigationHelper::_navigationOptions)
        .Field("_targetButton", &NavigationHelper::_targetButton);
}

// Looked up on first use and then kept; while none is found, each call looks again.
Selectable* NavigationHelper::targetButton()
{
    if (!_targetButton)
        _targetButton = GetComponent<Selectable>();
    return _targetButton.get();
}

void NavigationHelper::SetNavigation(int navigationIndex)
{
    if (navigationIndex < 0 || navigationIndex >= std::ssize(_navigationOptions))
        return;
    if (Selectable* button = targetButton())
        button->navigation = _navigationOptions[navigationIndex];
}

void PlatformNavigationHelper::PlatformNavigation::Describe(TypeBuilder<PlatformNavigation>& type)
{
    type.Field("_platform", &PlatformNavigation::_platform).Field("_navigation", &PlatformNavigation::_navigation);
}

void PlatformNavigationHelper::Describe(TypeBuilder<PlatformNavigationHelper>& type)
{
    type.Field("_platformNavigations", &PlatformNavigationHelper::_platformNavigations);
}

void PlatformNavigationHelper::OnFirstFrame()
{
    _targetButton = GetComponent<Selectable>();
    if (!_targetButton)
        return;
    // The first entry for the platform wins, and later ones for the same platform are ignored.
    for (const PlatformNavigation& entry : _platformNavigations)
        if (entry._platform == kRunningPlatform)
            return void(_targetButton->navigation = entry._navigation);
}

}
