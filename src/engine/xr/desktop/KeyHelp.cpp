/*
 * Keeps the sheet of keys under the current main camera while it is wanted, destroying it when
 * that camera changes or goes.
 */
#include "engine/xr/desktop/KeyHelp.h"

#include "engine/data/Assets.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"

namespace qel {
namespace {

constexpr float kDistance = 0.5f;  ///< The sheet is scaled for this.

}

void KeyHelp::Place(const FieldOfView& view)
{
    const Camera* camera = _wanted ? Camera::Main() : nullptr;
    if (_sheet && (!camera || _sheet->parent() != &camera->object()))
        std::exchange(_sheet, nullptr)->Destroy();
    if (!camera)
        return;

    try {
        if (!_sheet)
            _sheet = Instantiate(Assets::Load<Template>("common/desktop/KeyHelp"), {.parent = &camera->transform()});
        // The view's corner at depth 1, scaled to the sheet's distance; set each frame, as the
        // window may change shape.
        _sheet->transform().setLocalPosition(Vec3(view.left, view.up, 1) * kDistance);
    } catch (const ContentError& error) {
        Log::Error("{0}", error.what());
        // Otherwise the failed load would be tried and logged again every frame.
        _wanted = false;
    }
}

}
