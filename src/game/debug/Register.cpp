/*
 * Hands the debug component classes to the type register in three calls. The classes are template
 * arguments, so this function adds just those that are named here, with their headers included
 * above. A class that is renamed or removed has to be changed in these lists too.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/debug/CaptureSettings.h"
#include "game/debug/ConsoleBridgeDebug.h"
#include "game/debug/ConsoleViewer.h"
#include "game/debug/DebugDisplay.h"
#include "game/debug/DebugParameterPanel.h"
#include "game/debug/DebugPlayerPosition.h"
#include "game/debug/DebugPostFxEditor.h"
#include "game/debug/DebugScrollView.h"
#include "game/debug/DebugWatchers.h"
#include "game/debug/FrameRateDisplay.h"
#include "game/debug/QuestOnScreenLog.h"
#include "game/debug/Shoot.h"
#include "game/debug/VideoCaptureControl.h"

namespace qel {

void RegisterDebug(Types& types)
{
    types.Add<DebugDisplay, DebugParameterPanel, DebugParameterItem, DebugScrollView, ConsoleBridgeDebug>();
    types.Add<FrameRateDisplay, ConsoleViewer, QuestOnScreenLog, DebugNearFarPlanes, DebugEnable>();
    types.Add<VideoCaptureControl, DebugPostFxEditor, DebugPlayerPosition, Shoot, ScreenshotTool,
              CapturePostProcessing>();
}

}
