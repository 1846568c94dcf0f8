#pragma once

#include "engine/scene/Component.h"
#include "game/audio/SoundEffect.h"
#include "game/interaction/Interaction.h"
#include "game/interaction/laser/ILaserHit.h"

namespace qel {

/// A laser's target. It completes once a beam of the right colour has rested on it, and stays so while the beam does.
class LaserInteraction final : public Component, public Interaction, public ILaserHit {
public:
    static void Describe(TypeBuilder<LaserInteraction>& type);

    bool isInteractionComplete() const override { return _complete; }
    void Reset() override {}

    void OnLaserHit(LaserBeam& beam, Vec3 point, Vec3 direction, Vec3 normal, Colour colour, int bouncesLeft) override;

    void OnFirstFrame() override { _completionTimer = 0; }
    void OnLateFrame() override;
    void OnDisable() override { SoundEffect::StopLoop(_loopChannel); }

private:
    bool Accepts(Colour colour) const;

    /// A sound to play when the interaction completes (a laser of the right colour hits the object)
    SoundEffect _interactionCompleteSoundName;
    SoundEffect _interactionUncompleteSoundName;
    SoundEffect _interactionCompleteLoopSoundName;  ///< A sound loop to play while the object is complete.
    /// A list of colours that will cause this interaction to complete if a laser of that colour is fired at the
    /// collider. An empty one accepts all.
    std::vector<Colour> _acceptColor;
    /// The amount of time the laser must be fired at the collider to complete the interactions
    float _completionTime = 0;

    Ref<SoundChannel> _loopChannel;
    float _completionTimer = 0;
    bool _complete = false;
    bool _hit = false;
};

}
