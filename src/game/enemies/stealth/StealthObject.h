#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

namespace qel {

/// Something that the stealth agents can notice: the player, a thrown prop or a fixed target. Only an object that
/// attracts attention can draw an agent to it.
class StealthObject final : public Component {
public:
    enum class Type { Interest = 0, StaticTarget = 1, Enemy = 2 };

    static void Describe(TypeBuilder<StealthObject>& type);

    /// Every stealth object in existence, in the order of creation.
    static const std::vector<StealthObject*>& objectList() { return *_stealthObject; }

    bool requiresLineOfSight() const { return _requiresLineOfSight; }
    bool requiresPovAngle() const { return _requiresPovAngle; }
    Type objectType() const { return _objectType; }
    bool isAttractingAttention() const { return _attractingAttention; }
    bool isPlayer() const { return _isPlayer; }

    /// Smaller is more important: an enemy before a fixed target before anything else.
    int priority() const;

    void StartAttactingAttention() { _attractingAttention = true; }
    void StopAttactingAttention() { _attractingAttention = false; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnDrawDebug() override;

private:
    static inline PerRun<std::vector<StealthObject*>> _stealthObject;

    bool _requiresLineOfSight = true;  ///< Senses that use line of sight must see it unobstructed.
    bool _requiresPovAngle = true;     ///< Senses see it only inside their field of view.
    Type _objectType = Type::Interest;
    bool _attractingAttention = false;
    bool _isPlayer = false;
};

}
