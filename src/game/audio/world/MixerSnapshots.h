#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/AudioMixer.h"

namespace qel {

/// Brings the mixer slowly to a snapshot as its scene starts.
class IntroSnapshotFadeIn final : public Component {
public:
    static void Describe(TypeBuilder<IntroSnapshotFadeIn>& type);

    void FadeIn() { wakingUp.TransitionTo(timer); }
    void OnFirstFrame() override { FadeIn(); }

    MixerSnapshot wakingUp;
    float timer = 14;  ///< Seconds.
};

/// Brings the mixer quickly to a snapshot as its scene starts.
class KorvelSnapshotFadeOut final : public Component {
public:
    static void Describe(TypeBuilder<KorvelSnapshotFadeOut>& type);

    void FadeOut() { enterKorvel.TransitionTo(1); }
    void OnFirstFrame() override { FadeOut(); }

    MixerSnapshot enterKorvel;
};

}
