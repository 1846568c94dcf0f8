/*
 * Links the grab attachment's signals to the control's own behaviour. Creation runs the base
 * set-up first, then has value changes raise the control's events and coming to rest start a glide
 * to the settling position. The pusher also cannot be grabbed, and takes its movement from touches
 * that begin and end.
 */
#include "toolkit/controllables/ArtificialControllable.h"

#include "toolkit/grab/attach/MoveTransformGrabAttach.h"

namespace qel {

void ArtificialControllable::OnCreate()
{
    DRELK_BaseControllable::OnCreate();
    attach().coastSeconds = _coastSeconds;
    // These handlers are added after the base has set the starting position, so that placement
    // does not run EmitEvents through them.
    attach().valueChanged.Add(this, [this] { EmitEvents(); });
    attach().cameToRest.Add(this, &ArtificialControllable::Settle);
}

void ArtificialControllable::Settle()
{
    if (const std::optional<float> place = SettlingPosition())
        attach().MoveTo(*place, _settleSeconds);
}

AxisGrabAttach& ArtificialSlider::attach() const
{
    return object().GetOrAddComponent<MoveTransformGrabAttach>();
}

void ArtificialPusher::Describe(TypeBuilder<ArtificialPusher>& type)
{
    type.Base<DRELK_BaseControllable>().Field("stayPressed", &ArtificialPusher::_stayPressed);
}

AxisGrabAttach& ArtificialPusher::attach() const
{
    return object().GetOrAddComponent<MoveTransformGrabAttach>();
}

void ArtificialPusher::OnCreate()
{
    ArtificialControllable::OnCreate();
    DRELK_InteractableObject& interactable = GetControlInteractableObject();
    interactable.isGrabbable = false;
    interactable.began(InteractionType::Touch).Add(this, &ArtificialPusher::FollowTouch);
    interactable.ended(InteractionType::Touch).Add(this, &ArtificialPusher::FollowTouch);
}

void ArtificialPusher::FollowTouch()
{
    // It asks for the present state and not which event came, so with two hands touching, the
    // first to leave does not let the button out.
    if (!GetControlInteractableObject().Is(InteractionType::Touch)) {
        if (!_stayPressed)
            attach().MoveTo(_restingPosition.value_or(_limits.x), _settleSeconds);
    } else if (!isLocked() && isEnabled()) {
        attach().MoveTo(_limits.y, _settleSeconds);
    }
}

}
