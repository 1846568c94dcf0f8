#pragma once

#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {

/// A control that is posed, not simulated: it follows the hand exactly, and nothing else can move it.
class ArtificialControllable : public DRELK_BaseControllable {
public:
    void OnCreate() override;

protected:
    using DRELK_BaseControllable::DRELK_BaseControllable;

    void Settle();
};

/// A drawer, a bolt or a fader.
class ArtificialSlider final : public ArtificialControllable {
public:
    ArtificialSlider() : ArtificialControllable({0, 0.3f}) {}

private:
    AxisGrabAttach& attach() const override;
};

/// A button that goes in, to its upper limit, while a hand touches it.
class ArtificialPusher final : public ArtificialControllable {
public:
    static void Describe(TypeBuilder<ArtificialPusher>& type);

    ArtificialPusher() : ArtificialControllable({0, 0.02f}) { _settleSeconds = 0.08f; }

    void OnCreate() override;

private:
    AxisGrabAttach& attach() const override;
    void FollowTouch();

    bool _stayPressed = false;
};

}
