#pragma once

#include "game/interaction/multitool/KyrelProbexInteraction.h"

namespace qel {

/// A target that acts once the multi-tool has been held on it for long enough.
class GenericKyrelProbexInteraction final : public KyrelProbexInteraction {
public:
    enum class Mode {
        OneShot,   ///< It completes, and the pointer can no longer hit it.
        Repeated,  ///< It is complete until the use ends.
        Toggle,    ///< Each use flips it.
    };

    static void Describe(TypeBuilder<GenericKyrelProbexInteraction>& type);

    /// Uncompletes it, with the event. The collider of a one-shot stays off.
    void Reset() override;

    void OnDisable() override;

private:
    void OnProbexStart() override;
    void OnProbexUpdate() override;
    void OnProbexEnd() override;

    float _completeInteractionAfterTime = 2;  ///< Seconds of one use.
    Mode _mode = Mode::OneShot;
    bool _uncompleteOnDisable = false;

    float _timer = 0;
    bool _triggered = false;
};

}
