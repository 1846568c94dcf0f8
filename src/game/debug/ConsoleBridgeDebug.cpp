/*
 * Adds two debug menu entries that act on the input bridge of the same object: one steps the
 * player height, the other cycles the controller type. The menu calls each entry to get its name
 * and value, and passes clicked when it should act first.
 */
#include "game/debug/ConsoleBridgeDebug.h"

#include "game/debug/DebugDisplay.h"
#include "game/debug/DebugParameterPanel.h"
#include "toolkit/rig/PlayerObject.h"
#include "toolkit/rig/SDK_PlayStationVRInput.h"

namespace qel {
namespace {

void NextController(SDK_PlayStationVRInput& bridge)
{
    using enum SDK_PlayStationVRInput::Controller;
    DebugDisplay* display = DebugDisplay::instance();
    if (display) {
        // Taken off before the type changes; the display binds its buttons again on its next
        // frame, as it then holds no events.
        display->RemoveControllerEvents();
        display->RemoveCursor();
    }
    bridge.setControllerType(bridge.controllerType() == Move   ? Auto
                             : bridge.controllerType() == Auto ? DualShock4
                                                               : Move);
    if (display)
        display->AddCursor();
}

}

void ConsoleBridgeDebug::OnFirstFrame()
{
    auto* bridge = GetComponent<SDK_PlayStationVRInput>();
    if (!bridge)
        return LogMissingComponent(*this, type().name, "SDK_PlayStationVRInput");

    const auto height = [bridge](bool clicked, std::string& name, std::string& value) {
        // Steps by 0.1 and returns to 0.7 after 2.0. The extra 0.001 lets 2.0 itself pass despite
        // float rounding.
        if (clicked && (bridge->playerHeight += 0.1f) > 2.001f)
            bridge->playerHeight = 0.7f;
        name = "Player Height (m)";
        value = fmt::format("{:.2f}", bridge->playerHeight);
    };
    const auto controller = [bridge](bool clicked, std::string& name, std::string& value) {
        if (clicked)
            NextController(*bridge);
        name = "PSVR Controller";
        value = EnumName(bridge->controllerType());
    };
    DebugParameterPanel::CreateDebugParameter({bridge, height});
    DebugParameterPanel::CreateDebugParameter({bridge, controller});
}

}
