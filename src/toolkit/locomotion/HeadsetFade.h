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

    void OnLateFrame() override;
    void OnDisable() override;

protected:
    /// Both do the drawing, and may refuse. Then no event is raised.
    virtual bool StartFadeOut(Colour colour, float seconds) { return Tint(colour, seconds); }
    virtual bool StartFadeIn(float seconds) { return Tint(_to.WithAlpha(0), seconds); }

private:
    bool Tint(Colour colour, float seconds);
    void Schedule(Event<>& completed, float seconds);
    Routine Complete(Event<>* completed, float seconds);

    Colour _from;
    Colour _to;
    Colour _shown;
    double _start = 0;
    float _seconds = 0;
    bool _isTinting = false;

    RoutineHandle _completion;
    bool _isFaded = false;
    bool _isTransitioning = false;
};

}
