/*
 * Moves the player along the ground from one stick axis. Each event first settles a signed speed,
 * from the stick or by coasting down from the last one, then turns it into a step for this frame
 * that the body physics may cut short. The speed is kept between events, which is what makes
 * coasting possible, and Halt clears it.
 */
#include "game/player/locomotion/VaskSlideObjectControlAction.h"

#include "game/player/Settings.h"
#include "toolkit/locomotion/BodyPhysics.h"

namespace qel {

void VaskSlideObjectControlAction::Describe(TypeBuilder<VaskSlideObjectControlAction>& type)
{
    using T = VaskSlideObjectControlAction;
    type.Base<ObjectControlAction>()
        .Field("maximumSpeedPositive", &T::maximumSpeedPositive)
        .Field("maximumSpeedNegative", &T::maximumSpeedNegative)
        .Field("deceleration", &T::deceleration)
        .Field("fallingDeceleration", &T::fallingDeceleration)
        .Field("speedMultiplier", &T::speedMultiplier)
        .Field("bodyPhysics", &T::bodyPhysics);
}

void VaskSlideObjectControlAction::Process(const ObjectControlEvent& event)
{
    currentSpeed = CalculateSpeed(event.axis, event.currentlyFalling, event.modifierActive);
    Move(event.controlledObject, event.directionDevice, event.axisDirection);
}

float VaskSlideObjectControlAction::CalculateSpeed(float input, bool falling, bool modifier) const
{
    if (input == 0)
        return Decelerate(currentSpeed, falling);
    // The result keeps the sign of the input: half a push back with a maximum of 1 gives -0.5,
    // which Move takes as a step against the direction.
    return (input > 0 ? maximumSpeedPositive : maximumSpeedNegative) * input * (modifier ? speedMultiplier : 1);
}

float VaskSlideObjectControlAction::Decelerate(float speed, bool falling) const
{
    // The rates are for frames of 1/72 s: slower frames lose more each, so that the player stops as soon and as near
    // whatever the frame rate, rather than sliding on for seconds on a loaded machine.
    const float frames = Time::delta() / Time::kPhysicsStep;
    const float rate = (falling ? fallingDeceleration : deceleration) * frames;
    const float slower = speed == 0 ? 0 : speed - Sign(speed) * rate;
    // A remainder smaller than one step counts as a stop, or the speed would swing about zero. At
    // a rate of 0.1, a speed of 0.05 comes to -0.05 and so to 0.
    return std::abs(slower) < rate ? 0 : slower;
}

void VaskSlideObjectControlAction::Move(Transform& controlled, const Transform& device, Vec3 direction)
{
    if (!device.object().isActiveInHierarchy() || !controlled.object().isActiveInHierarchy())
        return;

    const float factor = ReadSetting("WalkSpeedOptionSetting", 0) < 1 ? 1.5f : 2.25f;
    // This goes by the wanted speed, before the body limits the step, so a player pushing against
    // a wall still counts as sliding.
    setSliding(std::abs(currentSpeed) > (listenOnAxis() == StickAxis::X ? 0.01f : 0.05f));
    // Flattening and normalising the direction keeps the pace the same when the device points up
    // or down.
    const Vec3 step = Normalised(Horizontal(direction)) * currentSpeed * factor * Time::delta();
    const BodyPhysics* body = bodyPhysics ? bodyPhysics.get() : BodyPhysics::current();
    if (step != Vec3())
        controlled.Translate(body ? body->AllowedStep(step) : step);
}

void VaskSlideObjectControlAction::Halt()
{
    setSliding(false);
    currentSpeed = 0;
}

}
