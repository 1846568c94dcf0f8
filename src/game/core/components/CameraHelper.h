#pragma once

#include "engine/render/Camera.h"

namespace qel {

class CameraHelper final : public Component {
public:
    static void Describe(TypeBuilder<CameraHelper>& type) { type.Field("_camera", &CameraHelper::_camera); }

    /// Looked up at each call. Null if no camera is tagged as the main one.
    static Camera* GetMainCamera() { return Camera::Main(); }

private:
    Ref<Camera> _camera;  ///< Nothing reads it.
};

}
