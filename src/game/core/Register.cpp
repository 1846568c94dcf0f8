/*
 * Adds the component types of the game's core to the table it is given, one call for each group.
 * The types are template arguments, so each must be declared by the headers included here; a new
 * one needs its header as well as its place in a list.
 */
#include "engine/data/Types.h"
#include "game/Folders.h"
#include "game/core/GlobalsManager.h"
#include "game/core/checkpoints/InteractionLoadFrontEnd.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/core/checkpoints/TimeZoneRoot.h"
#include "game/core/components/Annotations.h"
#include "game/core/components/CameraHelper.h"
#include "game/core/components/Motions.h"
#include "game/core/components/PhysicsHelpers.h"
#include "game/core/components/Switches.h"
#include "game/core/components/UIVersionText.h"
#include "game/core/loading/BundledSceneLoader.h"
#include "game/core/loading/LoadCommonScene.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/core/loading/LoadingSpinner.h"
#include "game/core/loading/SceneAssetPreloader.h"
#include "game/core/menus/ButtonActions.h"
#include "game/core/menus/MenuHelpers.h"
#include "game/core/menus/MenuSequence.h"
#include "game/core/menus/NavigationHelper.h"
#include "game/core/menus/OptionToggle.h"
#include "game/core/menus/PauseMenuManager.h"
#include "game/core/platform/ConsoleSwitches.h"
#include "game/core/platform/PlatformSwitches.h"
#include "game/core/save/Achievements.h"
#include "game/core/save/Gates.h"
#include "game/core/save/SaveManager.h"
#include "game/core/state/GameState.h"

namespace qel {

void RegisterCore(Types& types)
{
    // GlobalsManager is looked up by type, in the scenes and on the root of its resource. It
    // expects SaveManager, added further down, on its own object.
    types.Add<GlobalsManager, GameState, UIVersionText>();
    types.Add<LoadCommonScene, BundledSceneLoader, LoadGameScene, LoadingSpinner, SceneAssetPreloader>();
    // StageCheckpoint's nested TimelineSeek and ObjectState have a Describe of their own but no
    // entry in these lists. InteractionLoadFrontEnd holds no reference to a checkpoint: it asks
    // StageCheckpoint for one by name.
    types.Add<StageCheckpoint, TimeZoneRoot, InteractionLoadFrontEnd>();
    types.Add<SaveManager, AchievementData, FeatureUnlockEnable, FeatureUnlockedEnable, SaveStateExistsEnable,
              CollectablesUIHelper, NavigationBehaviourUnlockHelper>();
    types.Add<PauseMenuManager, PauseMenuBlocker, OptionToggle, NavigationHelper, PlatformNavigationHelper>();
    types.Add<MenuSequence, ButtonActionChangeScreen, ButtonActionLoadSavedGame, ButtonActionQuitApplication,
              ButtonActionShowSettings, ButtonActionStartGame>();
    types.Add<ButtonAudio, ButtonNavigationPatcher, MenuStickController, ImageShow, HoverImageChange, ImagePulse,
              SliderToTextLink>();

    types.Add<CameraHelper, DestroyOnPlay, RuntimeDisable, DisableTimer, DoorCloseTrigger>();
    types.Add<RandomRotation, EnablePhysicsInProximity, RigidbodyParticleWind, LaunchOnAwake>();
    types.Add<ClearRotation, MatchRotation, MoveBlock, NormaliseChildMeshes, RectTransformSizeTracker>();
    types.Add<BeaconA, BeaconB, BeaconC, BakeBBcubeProperties>();
    // No condition surrounds these, so the types named for one console are added on the other
    // platforms too.
    types.Add<PlatformEnable, PlatformDisableShadow, KorvelEditionOnly, PSRVHeightFix, PS4DynResControl,
              PS4ObjectDisable, PS4TerrainControl>();
}

}
