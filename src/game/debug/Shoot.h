#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"

namespace qel {

/// A test gun for the desk: each press of the mouse's button throws a spinning shot ahead of the camera.
class Shoot final : public Component {
public:
    static void Describe(TypeBuilder<Shoot>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Fire();

    Ref<Transform> camera1;
    std::vector<TemplatePtr> projectails;  ///< Each has a rigid body.
    float time = 0;                        ///< Game time of the next shot that is allowed.
};

}
