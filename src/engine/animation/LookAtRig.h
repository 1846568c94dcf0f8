#pragma once

#include "engine/scene/Object.h"

namespace qel {

/// Where a character is to look, and with how much of itself. The weights lie in 0..1.
struct LookAtGoal {
    Vec3 position;
    float weight = 0;  ///< Scales the three below.
    float body = 0;
    float head = 1;
    float eyes = 0;
    float clamp = 0.5f;  ///< At 0 it looks right behind itself, at 1 no further round than to its sides.
};

/// The bones that turn to look at something, on top of their animation. Each faces along its z, and may be left out.
class LookAtRig {
public:
    static void Describe(TypeBuilder<LookAtRig>& type);

    void Aim(const Transform& character, const LookAtGoal& goal);

    /// Takes back the last Aim from every bone that nothing else has turned since.
    void Relax();

private:
    struct Turn {
        Ref<Transform> bone;
        Quat before, after;
    };

    void Aim(const Ref<Transform>& bone, float weight, const Transform& character, const LookAtGoal& goal);

    Ref<Transform> _body;
    Ref<Transform> _head;
    std::vector<Ref<Transform>> _eyes;
    std::vector<Turn> _turns;
};

}
