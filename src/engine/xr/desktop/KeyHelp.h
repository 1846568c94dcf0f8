#pragma once

#include "engine/render/Display.h"
#include "engine/system/Ref.h"

namespace qel {

class Object;

/// The list of keys that hangs in the top left corner of the main camera's view until it is dismissed.
class KeyHelp {
public:
    void Toggle() { _wanted = !_wanted; }

    /// In every frame, since cameras come and go with their scenes.
    void Place(const FieldOfView& view);

private:
    Ref<Object> _sheet;
    bool _wanted = true;
};

}
