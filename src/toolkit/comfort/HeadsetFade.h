#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Event.h"

namespace qel {

/// Fades the whole view to a colour and back, in real time.
class HeadsetFade : public Component {
public:
    /// Cuts to black and fades back in, through the one in the scene if there is one.
    static void Blink(float seconds);

    Event<> fadeStarted;
    Event<> fadeCompleted;
    Event<> unfadeStarted;
    Event<> unfadeCompleted;

    bool isFaded() const { return _isFaded; }
    bool isTransitioning() const { return _isTransitioning; }

    void Fade(Colour colour, float seconds);

    /// Only while it is faded.
    void Unfade(float seconds);

protected:
    /// Both do the drawing, and may refuse. Then no event is raised.
    virtual bool StartFadeOut(Colour colour, float seconds);
    virtual bool StartFadeIn(float seconds);

private:
    void Schedule(Event<>& completed, float seconds);
    Routine Complete(Event<>* completed, float seconds);

    RoutineHandle _completion;
    bool _isFaded = false;
    bool _isTransitioning = false;
};

}
