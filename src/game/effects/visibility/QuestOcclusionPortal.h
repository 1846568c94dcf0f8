#pragma once

#include "engine/scene/Component.h"

namespace qel {

class OcclusionPortal;
class Renderer;

/// Opens and closes the engine's occlusion portal on its object, and with it the renderers behind it, as the level's
/// script says.
class QuestOcclusionPortal final : public Component {
public:
    static void Describe(TypeBuilder<QuestOcclusionPortal>& type);

    void OpenPortal();
    void ClosePortal();

    void OnFirstFrame() override;

    bool disableRenderersOnStart = false;
    std::string checkpointToIgnoreDisable;  ///< At this checkpoint the open list starts switched off.
    std::vector<Ref<Object>> objsToEnableOnOpen;
    std::vector<Ref<Object>> objsToDisableOnClose;

private:
    using InitialStates = std::vector<std::pair<Ref<Renderer>, bool>>;

    static void Record(const std::vector<Ref<Object>>& roots, InitialStates& states);
    static void SwitchThoseEnabled(const InitialStates& states, bool enable);

    InitialStates rendererEnableInitState;   ///< As at the first frame.
    InitialStates rendererDisableInitState;  ///< Likewise.
    Ref<OcclusionPortal> occlusionPortal;
};

}
