/*
 * Paints an image as a polygon that is cut down to what should show. The tight mesh trims the
 * sprite's clear margins, then the fill cuts a straight edge or a sector, and the painter gets the
 * rest. Each cut keeps the points where its function is not negative.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/Painter.h"

namespace qel {

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("material", &Image::material)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("useTightMesh", &Image::useTightMesh);
}

// Needs a sprite. The pixels are scanned again only when the sprite is another one, and the weak
// pointer remembers it without keeping it alive.
const Area& Image::OpaqueArea()
{
    if (std::exchange(_measured, sprite).lock() == sprite)
        return _opaqueArea;

    // With a margin of one pixel, which filtering reaches into.
    const Vec2 size(sprite->width(), sprite->height());
    // Starts inside out, so the first opaque pixel sets both ends: in a sprite 8 wide, one at x =
    // 3 gives 2/8 to 5/8. A wholly clear sprite stays inside out and is clipped away.
    _opaqueArea = {Vec2(1), Vec2(0)};
    for (int y = 0; y < sprite->height(); ++y)
        for (int x = 0; x < sprite->width(); ++x)
            if (sprite->PixelAt(x, y).a > 0)
                _opaqueArea = {glm::min(_opaqueArea.min, (Vec2(x, y) - 1.f) / size),
                               glm::max(_opaqueArea.max, (Vec2(x, y) + 2.f) / size)};
    return _opaqueArea;
}

void Image::Paint(Painter& painter)
{
    const Area area = rectangle().area();
    Polygon shape(area, {Vec2(0), Vec2(1)}, cornerRadius);
    if (useTightMesh && sprite) {
        const Area& opaque = OpaqueArea();
        for (const int axis : {0, 1}) {
            shape.Clip([&](Vec2 point) { return area.FractionAt(point)[axis] - opaque.min[axis]; });
            shape.Clip([&](Vec2 point) { return opaque.max[axis] - area.FractionAt(point)[axis]; });
        }
    }

    painter.UsePicture(sprite, material.get());
    if (fill != Fill::Radial || fillAmount >= 1) {
        shape.Clip([&](Vec2 point) {
            return fillAmount >= 1 ? 1 : fillAmount - area.FractionAt(point)[fill == Fill::Vertical];
        });
        return painter.Fill(shape, colour * tint);
    }

    // A sector is convex up to a half turn, so it is drawn in two.
    for (const float from : {0.f, 0.5f}) {
        const auto past = [&](Vec2 point, float turns) {
            return glm::dot(area.FractionAt(point) - 0.5f, Vec2(std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns)));
        };
        // At 0.75 the first half is whole and the second ends at 0.75. At 0.3 the first ends at
        // 0.3 and the -1 cuts the second away.
        Polygon sector = shape;
        sector.Clip([&](Vec2 point) { return fillAmount > from ? past(point, from) : -1; });
        sector.Clip([&](Vec2 point) { return -past(point, std::min(fillAmount, from + 0.5f)); });
        painter.Fill(sector, colour * tint);
    }
}

}
