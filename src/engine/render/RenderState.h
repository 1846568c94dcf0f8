#pragma once

#include "engine/data/Asset.h"

#include <optional>

namespace qel {

/// Lower queues are drawn first. Those up to kLastSolidQueue come before the sky, and the rest from far to near.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kCutoutQueue = 2450;
inline constexpr int kLastSolidQueue = 2500;
inline constexpr int kTransparentQueue = 3000;
inline constexpr int kOverlayQueue = 4000;

enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
enum class Cull { Back, Front, Off };
enum class Comparison { Never, Less, Equal, LessOrEqual, Greater, NotEqual, GreaterOrEqual, Always };

struct Stencil {
    static void Describe(TypeBuilder<Stencil>& type);

    enum class Action { Keep, Zero, Replace, Increment, Decrement, Invert };

    int reference = 0;
    int readMask = 255;
    int writeMask = 255;
    Comparison test = Comparison::Always;  ///< Of the reference against what is there.
    Action pass = Action::Keep;
    Action fail = Action::Keep;
    Action depthFail = Action::Keep;
};

/// How a surface meets what has been drawn. What a material leaves open, its shader decides.
struct RenderState {
    static void Describe(TypeBuilder<RenderState>& type);

    std::optional<Blend> blend;           ///< Off.
    std::optional<Cull> cull;             ///< Back.
    std::optional<Comparison> depthTest;  ///< LessOrEqual.
    std::optional<bool> depthWrite;       ///< Unless it blends.
    std::optional<bool> colourWrite;      ///< True.
    std::optional<Stencil> stencil;

    RenderState Over(const RenderState& base) const;

    bool blends() const { return blend.value_or(Blend::Off) != Blend::Off; }
    bool writesDepth() const { return depthWrite.value_or(!blends()); }
};

}
