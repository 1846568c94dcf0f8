/*
 * Blends the camera's tint from one colour to another over real time. Start sets up the component
 * or restarts it from the tint now showing, and OnLateFrame applies the blend and switches the
 * component off at the end.
 */
#include "toolkit/comfort/CameraFade.h"

#include "engine/render/Camera.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void CameraFade::Start(Colour colour, float seconds)
{
    const Camera* camera =
        PlayerRig::loaded() ? PlayerRig::headset()->object().GetComponentInChildren<Camera>() : nullptr;
    if (!camera)
        return;

    // What is clear has no hue to fade from or to.
    auto& fade = camera->object().GetOrAddComponent<CameraFade>();
    fade._from = camera->tint.a > 0 ? camera->tint : colour.WithAlpha(0);
    fade._to = colour.a > 0 ? colour : camera->tint.WithAlpha(0);
    fade._start = Time::unscaledNow();
    fade._seconds = seconds;
    fade.setEnabled(true);
    // Applied at once, so a fade of zero seconds takes full effect within this call.
    fade.OnLateFrame();
}

void CameraFade::OnLateFrame()
{
    const float share = _seconds > 0 ? float(Time::unscaledNow() - _start) / _seconds : 1;
    if (auto* camera = GetComponent<Camera>())
        camera->tint = Lerp(_from, _to, share);
    setEnabled(share < 1);
}

}
