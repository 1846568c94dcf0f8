#pragma once

#include "engine/xr/Rig.h"

namespace qel {

class AudioClip;

/// Shakes the controllers, in real time. A new pulse on a hand replaces the one that it had. Strengths are in 0..1.
class Haptics : public Service<Haptics> {
public:
    /// One short tick.
    static void Pulse(Hand hand, float strength) { Pulse(hand, strength, 0, 0); }

    /// A tick at once, and another after every `interval` seconds until `duration` is over.
    static void Pulse(Hand hand, float strength, float duration, float interval);

    /// As strong as the clip is loud, for as long as it lasts.
    static void Pulse(Hand hand, const AudioClip& clip);

    static void Cancel(Hand hand)
    {
        Get()._trains[hand] = {};
        Rig::Get().Vibrate(hand, 0, 0);
    }

    void Update();

private:
    struct Train {
        float strength = 0;
        std::vector<float> envelope;  ///< If it has one, the strength of each tick in turn.
        size_t ticks = 0;
        double end = 0;
        double next = 0;
        float interval = 0;
    };

    void Start(Hand hand, Train train, float duration);
    void Tick(Hand hand);

    PerHand<Train> _trains;
};

}
