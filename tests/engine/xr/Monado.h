#pragma once

#include "VirtualScreen.h"

#include <optional>

namespace qel {

/// A real OpenXR runtime whose headset is a window on a virtual screen, and whose devices are moved over a socket.
class Monado {
public:
    // The packet of its remote driver, in OpenXR's axes.

    struct Pose {
        Vec4 orientation;  ///< x, y, z, w
        Vec3 position;
    };

    struct Controller {
        Pose pose;
        Vec3 velocity;
        Vec3 angularVelocity;
        float curls[5];
        float trigger, squeeze, squeezeForce;
        Vec2 stick;
        float padForce;
        Vec2 pad;
        bool tracksFingers, isActive;
        bool system, systemTouch, a, aTouch, b, bTouch, triggerClick, triggerTouch, stickClick, stickTouch, padTouch;
    };

    struct Devices {
        uint64_t header;
        char views[96];
        Pose head;
        bool usesViews;
        Controller left, right;
    };

    Monado();
    ~Monado();

    /// For a program that should find it.
    std::vector<std::string> environment() const;

    /// The eyes side by side.
    const VirtualScreen& screen() const { return _screen; }

    void SendDevices() const;
    void Crash() { _service.reset(); }

    Devices devices{};

private:
    /// What both it and the program need to find each other.
    std::vector<std::string> found() const;
    void Connect(uint16_t port);

    VirtualScreen _screen{{960, 540}};
    TempDir _folder;
    std::optional<Process> _service;
    int _socket = -1;
};

}
