#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class TimeLabelBehaviour;

/// Does nothing but give a jump path somewhere to lead.
struct TimeLabelAsset final : TimelineAssetBase<TimeLabelBehaviour> {};

class TimeLabelBehaviour final : public TimelineBehaviour<TimeLabelAsset> {};

}
