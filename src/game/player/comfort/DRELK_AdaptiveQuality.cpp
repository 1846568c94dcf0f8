/*
 * Keeps a row in the debug panel while the component is enabled, which shows and switches the
 * debug drawing.
 */
#include "game/player/comfort/DRELK_AdaptiveQuality.h"

#include "game/debug/DebugParameterPanel.h"

namespace qel {

void DRELK_AdaptiveQuality::OnEnable()
{
    const auto row = [this](bool clicked, std::string& name, std::string& value) {
        // Flips only on a click; otherwise the row just reads the state.
        drawDebugVisualisation ^= clicked;
        name = "Adaptive Resolution Debug";
        value = drawDebugVisualisation ? "On" : "Off";
    };
    _func = DebugParameterPanel::CreateDebugParameter({this, row});
}

void DRELK_AdaptiveQuality::OnDisable()
{
    AdaptiveQuality::OnDisable();
    DebugParameterPanel::DestroyDebugParameter(_func);
}

}
