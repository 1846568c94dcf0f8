/*
 * Applies a list of hint actions, and optionally switches the hint system, when the clip is
 * entered. Enter records the state it finds so that Leave can put it back if asked. A jump leaves
 * the clip at once, and if it lands inside, the next update enters it again.
 */
#include "game/scripting/presentation/HintAsset.h"

#include "game/text/hints/HintSystem.h"

namespace qel {

void HintAsset::HintAction::Describe(TypeBuilder<HintAction>& type)
{
    type.Field("_hintAction", &HintAction::_hintAction)
        .Field("_hintName", &HintAction::_hintName)
        .Field("_audioSourceObject", &HintAction::_audioSourceObject);
}

void HintAsset::Describe(TypeBuilder<HintAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_systemAction", &HintAsset::_systemAction)
        .Field("_action", &HintAsset::_action)
        .Field("_restoreOnExit", &HintAsset::_restoreOnExit);
}

void HintBehaviour::OnInitialize()
{
    _systemAction = asset()._systemAction;
    _restoreOnExit = asset()._restoreOnExit;
    _action = asset()._action;
    for (HintAsset::HintAction& action : _action)
        action._audioSourceObjectRef = Resolve(action._audioSourceObject);
}

void HintBehaviour::Enter()
{
    // Cleared before the system is looked up, so an entry that fails after a jump logs its error
    // once and not in every update.
    _jumpedIn = false;
    HintSystem* hints = HintSystem::instance();
    if (!hints)
        return Log::Error("No HintSystem object found!");

    // Recorded even when the action is None, because Restore writes it back in either case.
    _initialSystemEnable = hints->systemEnabled();
    if (_systemAction != HintAsset::SystemActionType::None)
        hints->SetSystemEnable(_systemAction == HintAsset::SystemActionType::EnableSystem);

    // Restore pairs states with actions by index. Without the clear, a second entry with two
    // actions would hold four states, and Restore would read the two old ones.
    _initialHintOpen.clear();
    for (const HintAsset::HintAction& action : _action) {
        _initialHintOpen.push_back(hints->IsHintOpen(action._hintName));
        if (action._hintAction == HintAsset::ActionType::Open)
            hints->HintOpen(action._hintName, action._audioSourceObjectRef.get());
        else
            hints->HintClose(action._hintName);
    }
    _entered = true;
}

void HintBehaviour::OnBehaviourUpdate(const PlayableFrame&)
{
    if (!_entered && _jumpedIn)
        Enter();
}

void HintBehaviour::Leave()
{
    if (!_entered)
        return;
    if (_restoreOnExit)
        Restore();
    _entered = false;
}

void HintBehaviour::OnJumped(double sourceTime, double targetTime)
{
    TimelineBehaviourBase::OnJumped(sourceTime, targetTime);
    // Leaving resets _entered, without which the next update would not enter the clip anew.
    Leave();
    _jumpedIn = IsInTimeRange(targetTime);
}

void HintBehaviour::Restore()
{
    HintSystem* hints = HintSystem::instance();
    if (!hints)
        return;
    hints->SetSystemEnable(_initialSystemEnable);
    for (size_t i = 0; i < _action.size() && i < _initialHintOpen.size(); ++i) {
        const HintAsset::HintAction& action = _action[i];
        const bool wasOpen = _initialHintOpen[i];
        // A hint already in its recorded state is not opened or closed a second time.
        if (hints->IsHintOpen(action._hintName) == wasOpen)
            continue;
        if (wasOpen)
            hints->HintOpen(action._hintName, action._audioSourceObjectRef.get());
        else
            hints->HintClose(action._hintName);
    }
}

}
