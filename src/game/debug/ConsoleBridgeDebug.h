#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// The debug menu's entries for the console input bridge beside it, which knows nothing of the menu itself.
class ConsoleBridgeDebug final : public Component {
public:
    void OnFirstFrame() override;
};

}
