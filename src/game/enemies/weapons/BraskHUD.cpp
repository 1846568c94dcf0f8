/*
 * Each frame switches the overlay on or off to match the pause state, if there is one.
 */
#include "game/enemies/weapons/BraskHUD.h"

#include "engine/render/QuadOverlay.h"
#include "game/core/menus/PauseMenuManager.h"

namespace qel {

void BraskHUD::OnCreate()
{
    _overlay = GetComponent<QuadOverlay>();
}

void BraskHUD::OnFrame()
{
    if (_overlay)
        _overlay->setEnabled(!PauseMenuManager::isPaused());
}

}
