/*
 * Passes the pointer's button events on to the animation of the tool that spawned it. The tool
 * becomes known in OnSpawned, and until then a press or release does nothing.
 */
#include "game/interaction/multitool/KyrelProbexHandler.h"

#include "game/interaction/multitool/KyrelProbexAnimation.h"
#include "toolkit/pointers/DRELK_Pointer.h"

namespace qel {

void KyrelProbexHandler::OnCreate()
{
    if (auto* pointer = GetComponent<DRELK_Pointer>()) {
        pointer->activationButtonPressed.Add(this, &KyrelProbexHandler::Pressed);
        pointer->activationButtonReleased.Add(this, &KyrelProbexHandler::Released);
    }
}

void KyrelProbexHandler::OnSpawned(InteractableObjectFunction& function)
{
    _kyrelProbexObject = function.object();
    // Null when the tool has no animation, which both button handlers allow for.
    _kyrelAnim = function.GetComponent<KyrelProbexAnimation>();
}

void KyrelProbexHandler::Pressed()
{
    if (_kyrelAnim)
        _kyrelAnim->PlayAnimation(KyrelProbexAnimation::Mode::Standard);
}

void KyrelProbexHandler::Released()
{
    if (_kyrelAnim)
        _kyrelAnim->StopAnimation();
}

}
