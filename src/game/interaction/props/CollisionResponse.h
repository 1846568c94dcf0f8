#pragma once

#include "engine/scene/Component.h"
#include "game/audio/SoundEffect.h"

namespace qel {

class RigidBody;

/// Makes a prop sound when it strikes something, and break if it has a model to change.
class CollisionResponse final : public Component {
public:
    static void Describe(TypeBuilder<CollisionResponse>& type);

    void OnFirstFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void PlayImpact();
    void Break();

    SoundEffect _collisionSoundEffectName;
    float _minimumSoundVelocity = 0.5f;  ///< Its own speed, not that of what it meets.
    int _maximumChannels = 2;
    float _minimumRepeatTime = 0.2f;
    float _minimumBreakVelocity = 0.5f;
    SoundEffect _breakSoundEffectName;
    Ref<Object> _unbrokenObject;
    Ref<Object> _brokenObject;

    Ref<RigidBody> _rigidBody;
    double _lastPlayTime = 0;
    bool _broken = false;
};

}
