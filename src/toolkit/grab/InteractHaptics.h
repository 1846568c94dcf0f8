#pragma once

#include "engine/xr/Rig.h"
#include "toolkit/grab/InteractableListener.h"

namespace qel {

class AudioClip;

/// Shakes the hand that comes near, touches, grabs, uses or lets go of an object.
class InteractHaptics : public InteractableListener {
public:
    enum class Occasion { NearTouch, Touch, Grab, Use, Ungrab };

    static void Describe(TypeBuilder<InteractHaptics>& type);

    Event<Occasion, Hand> pulsed;

protected:
    /// With a clip it follows the clip. Without one, and without a strength and a duration, it stills the hand.
    virtual void Play(Occasion occasion, Hand hand);

    bool SetupListeners() override;

private:
    std::shared_ptr<AudioClip> clipOnNearTouch, clipOnTouch, clipOnGrab, clipOnUse, clipOnUngrab;
    float strengthOnNearTouch = 0, strengthOnTouch = 0, strengthOnGrab = 0, strengthOnUse = 0, strengthOnUngrab = 0;
    float durationOnNearTouch = 0, durationOnTouch = 0, durationOnGrab = 0, durationOnUse = 0, durationOnUngrab = 0;
    float intervalOnNearTouch = 0, intervalOnTouch = 0, intervalOnGrab = 0, intervalOnUse = 0, intervalOnUngrab = 0;

    struct Fields;
    static const Fields kFields[];
};

}
