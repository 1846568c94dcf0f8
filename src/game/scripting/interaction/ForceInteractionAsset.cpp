/*
 * Completes or uncompletes the KyrelProbexInteraction on the linked object when the block is
 * entered, as the asset's action says.
 */
#include "game/scripting/interaction/ForceInteractionAsset.h"

#include "game/interaction/multitool/KyrelProbexInteraction.h"

namespace qel {

void ForceInteractionAsset::Describe(TypeBuilder<ForceInteractionAsset>& type)
{
    type.Base<TimelineAssetNamed>()
        .Field("_interaction", &ForceInteractionAsset::_interaction)
        .Field("_action", &ForceInteractionAsset::_action);
}

void ForceInteractionBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    // An unresolved link and an object without this component both give null, and the block then
    // does nothing and logs nothing.
    auto* target = _interaction ? _interaction->GetComponent<KyrelProbexInteraction>() : nullptr;
    if (!target)
        return;

    if (asset()._action == ForceInteractionAsset::Action::ForceComplete)
        target->CompleteProbexInteraction();
    else
        target->UncompleteProbexInteraction();
}

}
