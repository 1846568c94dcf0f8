/*
 * Holds two clips that change what is visible as they are entered: one shows culling zones, the
 * other opens or closes an occlusion portal. The zone clip keeps its director and resolves its
 * entries on each entry, while the portal is resolved once at initialisation. Neither undoes its
 * change on exit.
 */
#include "game/scripting/presentation/VisibilityClips.h"

#include "engine/system/Log.h"
#include "game/effects/visibility/CullingZone.h"
#include "game/effects/visibility/QuestOcclusionPortal.h"

namespace qel {

void CullingZoneAsset::Entry::Describe(TypeBuilder<Entry>& type)
{
    type.Field("_cullingZone", &Entry::_cullingZone).Field("_show", &Entry::_show);
}

void CullingZoneAsset::Describe(TypeBuilder<CullingZoneAsset>& type)
{
    type.Base<TimelineAssetNamed>().Field("_entries", &CullingZoneAsset::_entries);
}

void CullingZoneBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    if (!_graph)
        return;
    for (const CullingZoneAsset::Entry& entry : asset()._entries) {
        Object* object = entry._cullingZone.Resolve(*_graph);
        // An entry that cannot be resolved is logged and skipped, so the remaining entries are
        // still handled. The same goes for an object without a CullingZone.
        if (!object) {
            Log::Error("CullingZoneAsset {}: Can't find object in list!", asset().name());
            continue;
        }
        CullingZone* zone = object->GetComponent<CullingZone>();
        if (!zone) {
            Log::Error("CullingZoneAsset {}: Couldn't find culling zone attached to object {}", asset().name(),
                       object->name());
            continue;
        }
        if (entry._show)
            zone->Show();
    }
}

void QuestCullingAsset::Describe(TypeBuilder<QuestCullingAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_questOcclusionPortal", &QuestCullingAsset::_questOcclusionPortal)
        .Field("_portalOpen", &QuestCullingAsset::_portalOpen);
}

void QuestCullingBehaviour::OnInitialize()
{
    _questOcclusionPortal = Resolve(asset()._questOcclusionPortal);
    _portalOpen = asset()._portalOpen;
}

void QuestCullingBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // Unlike a missing culling zone, an unresolved portal is passed over without a log entry.
    if (!_questOcclusionPortal)
        return;
    if (_portalOpen)
        _questOcclusionPortal->OpenPortal();
    else
        _questOcclusionPortal->ClosePortal();
}

}
