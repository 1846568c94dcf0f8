#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// The ears. The one that was enabled last hears, and without any they are at the origin.
/// The volume and the pause of all sound are Audio's.
class AudioListener final : public Component {
public:
    static constexpr HookOrder kHookOrder = HookOrder::Engine;
    static void Describe(TypeBuilder<AudioListener>& type);

    float treble = 0;  ///< The listener's effect, in decibels. Below zero it muffles.

    void OnEnable() override;
    void OnDisable() override;
};

/// Makes sounds echo while the listener is near. Of several, the strongest there is heard.
class ReverbZone final : public Component {
public:
    static constexpr HookOrder kHookOrder = HookOrder::Engine;
    static void Describe(TypeBuilder<ReverbZone>& type);

    float minDistance = 10;  ///< It has its full level within this distance,
    float maxDistance = 15;  ///< and none beyond this.
    float level = 0.5f;      ///< In 0..1.
    float decayTime = 1.5f;  ///< Seconds.

    float LevelAt(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
};

}
