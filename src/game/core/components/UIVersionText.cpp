#include "game/core/components/UIVersionText.h"

#include "engine/system/Platform.h"
#include "engine/ui/Label.h"

namespace qel {

void UIVersionText::OnFirstFrame()
{
    if (auto* label = GetComponent<Label>())
        label->setText(fmt::format("Version: {0}", platform::ApplicationVersion()));
    else
        Log::Error(*this, "UIVersionText needs a Label beside it");
}

}
