#pragma once

#include "game/debug/DebugParameterItem.h"
#include "toolkit/comfort/AdaptiveQuality.h"

namespace qel {

/// Adaptive quality with a row in the debug menu.
class DRELK_AdaptiveQuality final : public AdaptiveQuality {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    DebugParameterFunction _func;
};

}
