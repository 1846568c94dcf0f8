#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// Shows an object while the hand that it is on holds one of a given name.
class EnableSceneObjectOnGrab final : public Component {
public:
    static void Describe(TypeBuilder<EnableSceneObjectOnGrab>& type);

    void OnFirstFrame() override;

private:
    void Note(const Component& held, bool grabbed) const;

    std::string _objectName;
    Ref<Object> _sceneObject;
};

}
