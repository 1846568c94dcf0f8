#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class CullingZoneBehaviour;
class QuestCullingBehaviour;
class QuestOcclusionPortal;

/// Shows culling zones as the clip begins.
struct CullingZoneAsset final : TimelineAssetBase<CullingZoneBehaviour> {
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        SceneReference<Object> _cullingZone;  ///< An object with a CullingZone.
        bool _show = false;
    };

    static void Describe(TypeBuilder<CullingZoneAsset>& type);

    std::vector<Entry> _entries;  ///< In order.
};

class CullingZoneBehaviour final : public TimelineBehaviour<CullingZoneAsset> {
    void OnInitialize() override { _graph = director(); }
    void OnBehaviourEnter(const PlayableFrame&) override;

    Ref<PlayableDirector> _graph;  ///< Resolves the entries at enter.
};

/// Opens or closes an occlusion portal as the clip begins.
struct QuestCullingAsset final : TimelineAssetBase<QuestCullingBehaviour> {
    static void Describe(TypeBuilder<QuestCullingAsset>& type);

    // Portals
    SceneReference<QuestOcclusionPortal> _questOcclusionPortal;
    bool _portalOpen = false;
};

class QuestCullingBehaviour final : public TimelineBehaviour<QuestCullingAsset> {
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override;

    Ref<QuestOcclusionPortal> _questOcclusionPortal;
    bool _portalOpen = false;
};

}
