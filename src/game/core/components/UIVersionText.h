#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Shows the application's version on the label beside it.
class UIVersionText final : public Component {
public:
    void OnFirstFrame() override;
};

}
