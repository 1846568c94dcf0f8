#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

namespace qel {

/// The one owner of the headset's fade. It runs on unscaled time, and the view starts black.
///
/// From the start of a timed fade until 0.2 s after its end, a request of lower priority is refused and gives false.
class FadeSystem final : public Component {
public:
    static FadeSystem* instance() { return _instance->get(); }

    bool StartFadeIn(float length, int priority) { return StartFadeOut(kClear, length, priority); }
    bool StartFadeOut(Colour colour, float time, int priority);

    /// Neither begins nor ends the busy time.
    bool FadeOutInstant(Colour colour, int priority);
    void FadeOutInstant() { FadeOutInstant(kBlack, 0); }

    /// Jumps to the end of a fade that is under way. The busy time runs on.
    void CancelFade() const;

    bool isFading() const;
    Colour GetCurrentTargetColour() const { return _currentTargetColour; }

    /// How many requests it has taken, so that whoever made one can tell whether a later one has changed the view.
    uint64_t acceptedCount() const { return _acceptedCount; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool Refuses(int priority) const { return isFading() && priority < _fadePriority; }

    static inline PerRun<Ref<FadeSystem>> _instance;

    Colour _currentTargetColour;
    double _fadeStartTime = 0;
    float _fadeLength = 0;
    int _fadePriority = 0;
    uint64_t _acceptedCount = 0;
};

}
