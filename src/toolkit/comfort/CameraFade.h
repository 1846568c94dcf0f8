#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Takes the tint of the headset's camera to a colour, in real time. Every fade of the view ends up here.
class CameraFade final : public Component {
public:
    /// From the colour that is showing. It adds itself to the headset, and does nothing if there is none.
    static void Start(Colour colour, float seconds);

    void OnLateFrame() override;

private:
    Colour _from;
    Colour _to;
    double _start = 0;
    float _seconds = 0;
};

}
