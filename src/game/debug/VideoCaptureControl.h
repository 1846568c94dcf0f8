#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// A spectator camera for recording: it follows the headset, smoothly and with the horizon level if asked, and shows
/// on the screen while the headset draws at a lower resolution. It needs the debug menu to exist when it starts.
class VideoCaptureControl final : public Component {
public:
    static void Describe(TypeBuilder<VideoCaptureControl>& type);

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void Follow(const Transform& headset);

    float _headsetRenderScale = 0.5f;  ///< Render scale for headset
    float _imageStabalisation = 0.5f;  ///< Amount of stabalisation to apply.
    bool _pictureInPicture = false;    ///< In the lower left quarter of the screen, and not all over it.
    bool _horizonLeveling = true;
};

}
