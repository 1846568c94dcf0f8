#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "game/audio/SoundEffect.h"

namespace qel {

class AudioClip;
class AudioSource;
class Interaction;

/// Plays a clip and a sound effect when the interaction beside it completes or uncompletes.
class InteractionAudio final : public Component {
public:
    static void Describe(TypeBuilder<InteractionAudio>& type);

    void OnCreate() override;

private:
    void Play(const std::shared_ptr<AudioClip>& clip, float delay, const SoundEffect& effect, bool onlyIfEnabled) const;

    // Interaction Complete
    std::shared_ptr<AudioClip> _completeAudioClip;
    float _completeDelay = 0;  ///< Seconds, of the clip only.
    SoundEffect _completeSoundEffectName;

    // Interaction Uncomplete
    std::shared_ptr<AudioClip> _uncompleteAudioClip;
    float _uncompleteDelay = 0;
    SoundEffect _uncompleteSoundEffectName;

    // Global
    Ref<AudioSource> _source;  ///< Else the one beside it, or else that of a copy of the template.
    TemplatePtr _sourcePrefab;

    Ref<Interaction> _interaction;
    bool _attached = false;
};

}
