#pragma once

#include "engine/system/Roster.h"

namespace qel {

class Camera;
class Environment;
class Light;
class OcclusionPortal;
class PostVolume;
class QuadOverlay;
class ReflectionProbe;
class Renderer;

/// Every enabled component that has a part in the picture. Only the renderer talks to it.
class Stage : public Service<Stage> {
public:
    Roster<Camera> cameras;
    Roster<Renderer> renderers;
    Roster<Light> lights;
    Roster<Environment> environments;
    Roster<ReflectionProbe> probes;
    Roster<OcclusionPortal> portals;
    Roster<PostVolume> volumes;
    Roster<QuadOverlay> overlays;
};

}
