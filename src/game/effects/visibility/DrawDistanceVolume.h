#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Camera;
class Renderer;

/// While the player is inside it, the head's camera sees only so far.
class DrawDistanceVolume final : public Component {
public:
    static void Describe(TypeBuilder<DrawDistanceVolume>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float farClipPlaneInVolume = 300;   ///< Metres.
    float farClipPlaneOutVolume = 300;  ///< Metres. Taken from the camera as the player first comes in.

private:
    Ref<Camera> cam;
    bool insideTrigger = false;
    bool firstTime = true;
};

/// While the player is inside it, closed occlusion portals do not hide its renderers.
class DynamicOcclusionTrigger final : public Component {
public:
    static void Describe(TypeBuilder<DynamicOcclusionTrigger>& type);

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;

    std::vector<Ref<Renderer>> renderers;
    bool includeSkybox = true;

private:
    void AllowOcclusion(bool allow) const;

    bool insideTrigger = false;
    Ref<Renderer> skyboxRenderer;  ///< That of the sky that follows the head.
};

/// Whether a collider belongs to the player.
bool IsPlayerObject(const Collider& collider);

}
