/*
 * Shows the wrist's roll and tilt before the main camera for as long as it is given degrees, and
 * removes the dial when they stop or the camera changes.
 */
#include "engine/xr/desktop/WristDial.h"

#include "engine/data/Assets.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace qel {
namespace {

/// From the eye, well under the crosshair, so as to leave clear what is aimed at.
constexpr Vec3 kPlace(0, -0.15f, 0.5f);

}

void WristDial::Show(std::optional<Vec2> degrees)
{
    const Camera* camera = degrees && !_broken ? Camera::Main() : nullptr;
    if (_dial && (!camera || _dial->parent() != &camera->object()))
        std::exchange(_dial, nullptr)->Destroy();
    if (!camera)
        return;

    try {
        if (!_dial) {
            _dial = Instantiate(Assets::Load<Template>("common/desktop/WristDial"), {.parent = &camera->transform()});
            _dial->transform().setLocalPosition(kPlace);
            // No angle rounds to this, so a new dial gets its text at once.
            _shown = Vec2(1e9f);
        }
        // Brings the roll into the half turn either way: 350 reads as -10.
        const Vec2 whole = glm::round(Vec2(Repeat(degrees->x + 180, 360) - 180, degrees->y));
        if (whole != _shown)
            if (auto* label = _dial->GetComponentInChildren<Label>())
                label->setText(fmt::format("Roll {:.0f}°   Tilt {:.0f}°", whole.x, whole.y));
        _shown = whole;
    } catch (const ContentError& error) {
        Log::Error("{0}", error.what());
        // Never reset, so a dial that failed to load is not tried again.
        _broken = true;
    }
}

}
