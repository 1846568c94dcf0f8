#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Tells the player, once after a delay, what the quiz terminal is for: more or less, by what they have seen of it.
class KZO_Instructions final : public Component {
public:
    static void Describe(TypeBuilder<KZO_Instructions>& type);

    bool isComplete() const { return m_complete; }

    void OnFirstFrame() override { m_delayTimer = m_initialDelay; }
    void OnFrame() override;

private:
    float m_initialDelay = 0;  ///< Seconds.

    float m_delayTimer = 0;
    bool m_complete = false;
};

}
