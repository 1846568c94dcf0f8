#pragma once

#include "toolkit/grab/attach/DRELK_BaseGrabAttach.h"

namespace qel {

/// Makes the object a part of the hand. It follows exactly, and nothing stops it.
class ChildOfHandGrabAttach final : public DRELK_BaseGrabAttach {
private:
    void StartGrab() override;
    void StopGrab(bool thrown) override;
};

}
