/*
 * Writes the version once, on the first frame; without a label only the error is logged.
 */
#include "game/core/components/UIVersionText.h"

#include "engine/system/Platform.h"
#include "engine/ui/Label.h"
#include "game/core/components/Beside.h"

namespace qel {

void UIVersionText::OnFirstFrame()
{
    if (auto* label = Beside<Label>(*this))
        label->setText(fmt::format("Version: {0}", platform::ApplicationVersion()));
}

}
