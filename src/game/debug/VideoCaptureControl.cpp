/*
 * Drives a recording camera that borrows the main camera's settings and takes its pose from the
 * headset. OnFirstFrame adds two debug panel entries, whose callbacks change the stabilisation and
 * levelling fields. OnLateFrame and Follow read those fields afresh, so a click shows from the
 * next late frame on.
 */
#include "game/debug/VideoCaptureControl.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "game/debug/DebugParameterPanel.h"
#include "toolkit/comfort/AdaptiveQuality.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void VideoCaptureControl::Describe(TypeBuilder<VideoCaptureControl>& type)
{
    using T = VideoCaptureControl;
    type.Field("_headsetRenderScale", &T::_headsetRenderScale)
        .Field("_imageStabalisation", &T::_imageStabalisation)
        .Field("_pictureInPicture", &T::_pictureInPicture)
        .Field("_horizonLeveling", &T::_horizonLeveling);
}

void VideoCaptureControl::OnFirstFrame()
{
    // The resolution is this component's to set while it captures. The component alone is switched off, as it shares
    // its object with the rig.
    if (AdaptiveQuality* quality = FindComponent<AdaptiveQuality>())
        quality->setEnabled(false);

    DebugParameterPanel* panel = DebugParameterPanel::instance();
    // Without the panel only the two entries are lost, as OnLateFrame does not use it.
    if (!panel)
        return Log::Error(*this, "The capture camera needs the debug menu");
    const auto stabilise = [this](bool clicked, std::string& name, std::string& value) {
        // A click takes 0.5 to 0.55, and a sum of 0.95 or more goes back to 0.5. At 1 the levelled
        // camera would stop turning, since Follow turns by 1 minus this value.
        if (clicked && (_imageStabalisation += 0.05f) >= 0.95f)
            _imageStabalisation = 0.5f;
        // Filled in without a click too, so one callback both shows and changes the setting.
        name = "Motion Stabalise";
        value = fmt::format("{:g}", _imageStabalisation);
    };
    const auto level = [this](bool clicked, std::string& name, std::string& value) {
        if (clicked)
            _horizonLeveling = !_horizonLeveling;
        name = "Horizon Leveling";
        value = _horizonLeveling ? "On" : "Off";
    };
    panel->CreateParameterUI({this, stabilise}, {}, 0, 1, 0);
    panel->CreateParameterUI({this, level}, {}, 0, 1, 0);
}

void VideoCaptureControl::OnLateFrame()
{
    Camera* own = GetComponent<Camera>();
    if (!own)
        return;
    if (const Camera* main = Camera::Main(); main && main != own) {
        own->farClip = main->farClip;
        own->nearClip = main->nearClip;
        own->clear = main->clear;
        own->cullingMask = main->cullingMask;
        own->background = main->background;
        own->volumeTrigger = &main->transform();
    }
    Graphics::Get().setRenderScale(_headsetRenderScale);

    const float side = _pictureInPicture ? 0.5f : 1;
    own->viewport = {0, 0, side, side};

    if (const Transform* headset = PlayerRig::headset())
        Follow(*headset);
}

void VideoCaptureControl::Follow(const Transform& headset)
{
    if (_horizonLeveling) {
        const Vec3 angles = headset.eulerAngles();
        // Pitch and yaw are kept and roll is dropped, which is what levels the horizon.
        const Quat level = Euler(angles.x, angles.y, 0);
        // Each call covers a share of the turn that remains: half of it at 0.5, a tenth at 0.9.
        // Stabilisation acts in this branch alone, as the other copies the headset's rotation
        // outright.
        transform().setRotation(Slerp(transform().rotation(), level, 1 - _imageStabalisation));
    } else {
        transform().setRotation(headset.rotation());
    }
    transform().setPosition(headset.position());
}

}
