/*
 * Writes the main camera's near and far clip planes to a label each frame, and logs a line
 * whenever an object is enabled or disabled.
 */
#include "game/debug/DebugWatchers.h"

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"

namespace qel {

void DebugNearFarPlanes::Describe(TypeBuilder<DebugNearFarPlanes>& type)
{
    type.Field("text", &DebugNearFarPlanes::text);
}

void DebugNearFarPlanes::OnFirstFrame()
{
    camera = Camera::Main();
}

void DebugNearFarPlanes::OnFrame()
{
    // Looked up anew each frame, so the label follows a change of main camera. With no camera the
    // last text stays.
    camera = Camera::Main();
    if (camera && text)
        text->setText(fmt::format("Near clip plane: {} Far clip plane: {}", camera->nearClip, camera->farClip));
}

void DebugEnable::OnEnable()
{
    Log::Info(object(), "{0} enabled", name());
}

void DebugEnable::OnDisable()
{
    Log::Info(object(), "{0} disabled", name());
}

}
