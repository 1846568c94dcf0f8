/*
 * Holds the console's VR input settings and raises hardwareChanged when the controller type really
 * changes, by which time controllerType() already gives the new type.
 */
#include "toolkit/rig/SDK_PlayStationVRInput.h"

namespace qel {

void SDK_PlayStationVRInput::Describe(TypeBuilder<SDK_PlayStationVRInput>& type)
{
    type.Field("playerHeight", &SDK_PlayStationVRInput::playerHeight)
        .Field("controllerType", &SDK_PlayStationVRInput::_controllerType);
}

void SDK_PlayStationVRInput::setControllerType(Controller type)
{
    if (std::exchange(_controllerType, type) != type)
        hardwareChanged.Raise(type);
}

}
