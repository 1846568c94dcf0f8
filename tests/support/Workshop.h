#pragma once

#include "engine/system/Ref.h"
#include "support/ScriptedPlayer.h"

#include <string_view>

namespace qel {

class Object;
class Transform;

/// The workshop on the quay, taken as its lamps and the guide ask: by walking up to each thing and working it by hand.
/// Each move leaves the player's right hand open and away from what it worked.
class Workshop {
public:
    explicit Workshop(const ScriptedPlayer& player) : _player(player) {}

    /// A part of the workshop, as "Fuse box/Socket".
    Transform& Part(std::string_view path) const;

    /// Wherever it lies.
    const Transform& fuse() const;
    Vec3 At(std::string_view path) const;
    Vec3 At(std::string_view path, Vec3 local) const;

    /// Away from the wall, towards the quay.
    Vec3 outwards() const;

    /// Walks up to stand before it, and looks at it.
    void Approach(std::string_view path, float metres = 0.55f) const;

    void PullTool() const;
    void HolsterTool() const;
    void ThrowSwitch() const;

    /// Picks the fuse up from wherever it lies, turns its top that way and lets go of it in the socket.
    void FitFuse(Vec3 pointingTo = kUp) const;

    /// Draws the multi-tool from the belt and holds its beam on the target until it is done.
    void WorkTarget() const;

    /// Pulls it out so far, or all the way, and looks at what lies in it.
    void OpenDrawer(float metres = 0.36f) const;

    /// Presses the safe's one button once, as for a digit of the code.
    void PressSafeButton() const;
    void WalkOut() const;

private:
    const ScriptedPlayer& _player;
    mutable Ref<Object> _fuse;  ///< Found once, as the socket may take it in.
};

}
