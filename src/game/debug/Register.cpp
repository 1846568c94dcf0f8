#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/debug/ConsoleBridgeDebug.h"
#include "game/debug/DebugDisplay.h"
#include "game/debug/DebugParameterPanel.h"
#include "game/debug/DebugScrollView.h"

namespace qel {

void RegisterDebug(Types& types)
{
    types.Add<DebugDisplay, DebugParameterPanel, DebugParameterItem, DebugScrollView, ConsoleBridgeDebug>();
}

}
