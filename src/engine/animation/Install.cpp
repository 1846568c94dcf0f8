#include "engine/Modules.h"
#include "engine/animation/AnimationClip.h"
#include "engine/data/Types.h"

namespace qel {

void InstallAnimation(Engine&)
{
    Types::Get().Add<AnimationClip>();
}

}
