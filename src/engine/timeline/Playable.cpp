/*
 * Maps "start" and "duration" to optional fields, so absent differs from 0.
 */
#include "engine/timeline/Playable.h"

namespace qel {

void PlayableAsset::Describe(TypeBuilder<PlayableAsset>& type)
{
    type.Field("start", &PlayableAsset::_authoredStart).Field("duration", &PlayableAsset::_authoredDuration);
}

}
