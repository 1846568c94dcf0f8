#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// A start marker: the player is put here when the scene starts.
class DebugPlayerPosition final : public Component {
public:
    static void Describe(TypeBuilder<DebugPlayerPosition>& type);

    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnDrawDebug() override;

private:
    Routine Teleport();

    bool _teleportOnStart = false;
};

}
