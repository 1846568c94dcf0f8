#pragma once

#include "engine/scene/Component.h"

namespace qel {

class AudioSource;
class Interaction;

/// Returns to the title scene when the interaction on its object is completed.
class InteractionLoadFrontEnd final : public Component {
public:
    static void Describe(TypeBuilder<InteractionLoadFrontEnd>& type);

    void OnCreate() override;

private:
    void OnComplete();
    Routine LoadFrontEnd();

    Ref<AudioSource> m_audioSource;
    float m_loadDelay = 0;  ///< Seconds.

    Ref<Interaction> m_interaction;
    bool m_loading = false;
};

}
