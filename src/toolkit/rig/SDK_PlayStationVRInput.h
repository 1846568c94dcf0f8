#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Event.h"

namespace qel {

/// The bridge to a console's VR input. It is present only in a console's rig.
class SDK_PlayStationVRInput : public Component {
public:
    enum class Controller { Move, DualShock4, Auto, None };

    static void Describe(TypeBuilder<SDK_PlayStationVRInput>& type);

    float playerHeight = 1.7f;  ///< Metres. The console does not know where the floor is.
    Event<Controller> hardwareChanged;

    Controller controllerType() const { return _controllerType; }
    void setControllerType(Controller type);

private:
    Controller _controllerType = Controller::Auto;
};

}
