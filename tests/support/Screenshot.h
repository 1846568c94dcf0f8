#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <functional>

namespace qel {

enum class Side { Left, Right };

/// What the eyes see of the running engine's world as it stands. Places in an eye run over 0..1 from its bottom left.
class Screenshot {
public:
    using Filter = const std::function<bool(Colour)>&;

    Screenshot();

    /// Installs an off-screen display of this size, which is quicker to draw than the one that the engine starts with.
    static void UseEyesOf(int pixels);

    Colour At(Vec2 place, Side eye = Side::Left) const;
    Colour centre() const { return At({0.5f, 0.5f}); }

    /// Where the main camera sees this point of the world.
    Colour AtPoint(Vec3 point, Side eye = Side::Left) const;

    /// Of the pixels that pass: their share of the eye, and the middle of them.
    float Coverage(Filter passes, Side eye = Side::Left) const { return Measure(passes, eye).z; }
    Vec2 Centroid(Filter passes, Side eye = Side::Left) const { return Measure(passes, eye); }

    void Save(const std::filesystem::path& file) const;

private:
    int eyeWidth() const { return _both.width() / _eyeCount; }
    Vec3 Measure(Filter passes, Side eye) const;

    Texture _both;
    int _eyeCount;
};

}
