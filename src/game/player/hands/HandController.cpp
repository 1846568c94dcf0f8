/*
 * Shows an animated hand at each tracked controller. The late frame acquires the controller again
 * whenever a part of the connection is missing, then copies its pose. Acquiring drops the old
 * subscriptions and makes new ones, through which button pressure and touch reach the animator,
 * and grabbing hides the hand. Visibility is the sum of separate flags for grabbing, the game, the
 * pause menu and the connection, which meet in UpdateVisibility. The static methods reach both
 * hands through two shared references that each hand fills in when it is created.
 */
#include "game/player/hands/HandController.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/interaction/toolbelt/HolsterInventory.h"
#include "game/player/InteractionSetup.h"
#include "toolkit/grab/DRELK_InteractTouch.h"
#include "toolkit/grab/InteractGrab.h"
#include "toolkit/pointers/InterfacePointer.h"
#include "toolkit/rig/SDK_PlayStationVRInput.h"

namespace qel {

void HandController::Describe(TypeBuilder<HandController>& type)
{
    using T = HandController;
    type.Field("_hand", &T::_hand)
        .Field("_animator", &T::_animator)
        .Field("_hideRoot", &T::_hideRoot)
        .Field("_holster", &T::_holster)
        .Field("_interactionInRangeParameter", &T::_interactionInRangeParameter)
        .Field("_grabAmountParameter", &T::_grabAmountParameter)
        .Field("_OculusPositionOffset", &T::_OculusPositionOffset)
        .Field("_SteamVRPositionOffset", &T::_SteamVRPositionOffset)
        .Field("_PSVRPositionOffset", &T::_PSVRPositionOffset);
}

void HandController::SetHandsVisible(bool enable)
{
    for (HandController* hand : {_leftHandController->get(), _rightHandController->get()})
        if (hand)
            hand->SetGameVisibleFlag(enable);
    // The toolbelt comes back only where the pause menu may be opened, even if the hands
    // themselves are shown.
    ShowToolbelt(enable && isPauseMenuKeyEnabled());
}

void HandController::SetHandsVisiblePause(bool enable)
{
    for (HandController* hand : {_leftHandController->get(), _rightHandController->get()})
        if (hand)
            hand->SetPauseVisibleFlag(enable);
    // The reverse of the hands: the pause menu brings them out and puts the toolbelt away.
    ShowToolbelt(!enable && isPauseMenuKeyEnabled());
}

bool HandController::isPauseMenuKeyEnabled()
{
    // The first hand that has found a menu manager answers for both. Without one the key counts as
    // enabled.
    for (const HandController* hand : {_leftHandController->get(), _rightHandController->get()})
        if (hand && hand->_pauseMenuManager)
            return hand->_pauseMenuManager->enablePauseMenuKey();
    return true;
}

void HandController::ShowToolbelt(bool visible)
{
    for (const HandController* hand : {_leftHandController->get(), _rightHandController->get()})
        if (hand && hand->_holster)
            hand->_holster->SetVisible(visible);
}

void HandController::SetGameVisibleFlag(bool enable)
{
    _gameVisibleFlag = enable;
    UpdateVisibility();
}

void HandController::SetPauseVisibleFlag(bool enable)
{
    _pauseVisibleFlag = enable;
    UpdateVisibility();
}

void HandController::SetVisible(bool visible)
{
    _visible = visible;
    UpdateVisibility();
}

void HandController::UpdateVisibility() const
{
    // A hand that holds something has _visible off and is hidden; pausing shows it all the same,
    // and resuming hides it again. Without a connected controller it is hidden in any case.
    if (_hideRoot)
        _hideRoot->object().SetActive(((_visible && _gameVisibleFlag) || _pauseVisibleFlag) && _controllerConnected);
    if (_postCamera) {
        const LayerMask hands = LayerMask::Named({"Hands&Extras"});
        // Adds or removes the hands' layers alone, so the rest of the camera's mask is kept.
        _postCamera->cullingMask =
            _pauseVisibleFlag ? _postCamera->cullingMask | hands : _postCamera->cullingMask & ~hands;
    }
}

void HandController::OnCreate()
{
    PlayerRig::SwitchWithSetup(*this);
    _interactionInRangeHash = NameHash(_interactionInRangeParameter);
    _grabAmountHash = NameHash(_grabAmountParameter);
    *(_hand == Hand::Left ? _leftHandController : _rightHandController) = this;
    // The menu may be switched off at this moment, so inactive objects are searched too.
    _pauseMenuManager = FindComponent<PauseMenuManager>(Inactive::Include);
}

void HandController::OnEnable()
{
    // Makes the next late frame acquire the controller anew.
    _controller = nullptr;
    if (!_animator)
        _animator = GetComponent<Animator>();
    for (Camera* camera : FindComponents<Camera>())
        if (camera->name().find("Post") != std::string::npos)
            _postCamera = camera;

    // Other setups leave the root where it was placed.
    if (const std::string_view setup = PlayerRig::setupName();
        _hideRoot && (setup == kPcSetUp || setup == kStandaloneSetUp))
        _hideRoot->setLocalPosition(setup == kPcSetUp ? _SteamVRPositionOffset : _OculusPositionOffset);
}

void HandController::OnLateFrame()
{
    // Late, so that it is where the controller will be drawn after the stick or a lift has moved the player.
    if (!_controller || !_events || (!_interactTouch && !_uiPointer) || !_controller->object().isActiveInHierarchy())
        Acquire();
    if (_controller)
        transform().setPose(_controller->pose());
}

void HandController::Acquire()
{
    // Comes first, because acquiring is repeated until everything is found, and handlers would
    // otherwise be added twice.
    Unsubscribe();
    const Object* controller = PlayerRig::handObject(_hand);

    if (const Transform* tracked = _hand == Hand::Left ? PlayerRig::controller(_hand) : nullptr) {
        const auto* bridge = tracked->object().GetComponent<SDK_PlayStationVRInput>();
        // A controller without this component counts as connected. The right hand does not come
        // through here and keeps its flag.
        _controllerConnected = !bridge || bridge->controllerType() != SDK_PlayStationVRInput::Controller::None;
        UpdateVisibility();
    }
    _controller = controller && _controllerConnected ? &controller->transform() : nullptr;
    // An inactive controller is still followed but not listened to, and the late frame tries again
    // until it is active.
    if (_controller && controller->isActiveInHierarchy())
        Subscribe(*controller);
}

void HandController::Subscribe(const Object& controller)
{
    if (const auto* setup = controller.GetComponent<InteractionSetup>()) {
        _grabButton = setup->handAnimateButton();
        _alternateGrabButton = setup->alternateHandAnimateButton();
    }
    _events = controller.GetComponent<ControllerEvents>();
    if (_events) {
        _events->axisChanged(_grabButton).Add(this, [this](const ControllerEvent& event) {
            SetPressure(_grabButtonPressure, event.pressure);
        });
        // If both names stand for the same button, one handler is enough.
        if (_alternateGrabButton != _grabButton)
            _events->axisChanged(_alternateGrabButton).Add(this, [this](const ControllerEvent& event) {
                SetPressure(_alternateGrabButtonPressure, event.pressure);
            });
    }

    _interactTouch = controller.GetComponent<DRELK_InteractTouch>();
    if (_interactTouch) {
        _interactTouch->touchStarted.Add(this, [this] { SetInRange(true); });
        _interactTouch->untouchStarted.Add(this, [this] { SetInRange(false); });
    } else {
        // A controller with a pointer instead of touch also counts as complete for the late frame,
        // which would otherwise acquire it in every frame.
        _uiPointer = controller.GetComponent<InterfacePointer>();
    }

    for (InteractGrab* grab : controller.GetComponents<InteractGrab>()) {
        _interactGrabs.emplace_back(grab);
        grab->objectGrabbed.Add(this, [this] { SetVisible(false); });
        grab->objectUngrabbed.Add(this, [this] { SetVisible(true); });
        // The hand may already hold something when it subscribes, and no grab event would follow
        // to hide it.
        SetVisible(!grab->grabbedObject());
    }
}

void HandController::Unsubscribe()
{
    // The member is emptied before the handlers are removed, so a second call finds nothing left
    // to do.
    if (const Ref<ControllerEvents> events = std::exchange(_events, nullptr)) {
        events->RemoveHandlersOf(this);
        // Cleared before the call below, which sends the larger of the two pressures to the
        // animator and would otherwise leave the hand partly closed.
        _alternateGrabButtonPressure = 0;
        SetPressure(_grabButtonPressure, 0);
    }
    if (const Ref<DRELK_InteractTouch> touch = std::exchange(_interactTouch, nullptr)) {
        touch->touchStarted.RemoveAll(this);
        touch->untouchStarted.RemoveAll(this);
    }
    _uiPointer = nullptr;
    for (const Ref<InteractGrab>& grab : std::exchange(_interactGrabs, {})) {
        if (grab) {
            grab->objectGrabbed.RemoveAll(this);
            grab->objectUngrabbed.RemoveAll(this);
        }
    }
}

// The reference picks which button's pressure is stored. With 0.3 on one and 0.8 on the other the
// hand closes to 0.8, and letting go of the second takes it back to 0.3 and not to 0.
void HandController::SetPressure(float& pressure, float value)
{
    pressure = value;
    if (_animator)
        _animator->SetFloat(_grabAmountHash, std::max(_grabButtonPressure, _alternateGrabButtonPressure));
}

void HandController::SetInRange(bool inRange) const
{
    if (_animator)
        _animator->SetBool(_interactionInRangeHash, inRange);
}

}
