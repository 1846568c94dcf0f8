#pragma once

#include "engine/ui/Graphic.h"

namespace qel {

class Texture;

/// A picture, or a plain colour, that fills its rectangle.
class Image : public Graphic {
public:
    /// What a `fillAmount` below 1 leaves: the left, the bottom, or a sector clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    static void Describe(TypeBuilder<Image>& type);

    std::shared_ptr<Texture> sprite;
    std::shared_ptr<Material> material;  ///< In place of the plain one.
    float cornerRadius = 0;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    bool useTightMesh = false;  ///< Draws nothing over the sprite's clear margins, which saves filling them.

    void Paint(Painter& painter) override;

private:
    const Area& OpaqueArea();

    std::weak_ptr<Texture> _measured;
    Area _opaqueArea;
};

}
