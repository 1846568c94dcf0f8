#pragma once

#include "game/interaction/grab/InteractableObjectFunction.h"

namespace qel {

class KyrelProbexAnimation;

/// Sits on the multi-tool's pointer, and keeps the tool moving while its button is down.
class KyrelProbexHandler final : public Component, public IFunctionalitySpawned {
public:
    /// The tool that spawned this pointer.
    Object* kyrelProbexObject() const { return _kyrelProbexObject.get(); }

    void OnSpawned(InteractableObjectFunction& function) override;

    void OnCreate() override;

private:
    void Pressed();
    void Released();

    Ref<Object> _kyrelProbexObject;
    Ref<KyrelProbexAnimation> _kyrelAnim;
};

}
