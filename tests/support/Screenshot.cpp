/*
 * Captures the eyes side by side in one texture, left first, and answers questions about single
 * pixels or about those that pass a filter. UseEyesOf affects only screenshots taken after it.
 */
#include "support/Screenshot.h"

#include "engine/data/FileSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffScreenDisplay.h"

namespace qel {

Screenshot::Screenshot() : _both(Graphics::Get().Capture()), _eyeCount(int(Graphics::Get().display().eyes().size())) {}

void Screenshot::UseEyesOf(int pixels)
{
    Graphics::Get().SetDisplay(std::make_shared<OffScreenDisplay>(PixelSize(pixels)));
}

Colour Screenshot::At(Vec2 place, Side eye) const
{
    // Phrased as a negation so that NaN is refused too.
    if (!(place.x >= 0 && place.x < 1 && place.y >= 0 && place.y < 1))
        throw std::logic_error("that place is out of view");
    // With eyes 100 pixels wide, x = 0.5 in the right eye is column 100 + 50 = 150.
    return _both.PixelAt(int(eye) * eyeWidth() + int(place.x * float(eyeWidth())),
                         int(place.y * float(_both.height())));
}

Colour Screenshot::AtPoint(Vec3 point, Side eye) const
{
    const Camera& camera = *Ref(Camera::Main());
    const Eye& seeing = Graphics::Get().display().eyes()[int(eye)];
    const Vec4 clip = Projection(seeing.fieldOfView, camera.nearClip, camera.farClip) *
                      ViewMatrix(camera.transform().pose() * seeing.pose) * Vec4(point, 1);
    // Clip space runs over -1..1, hence the half. A point behind the camera divides by zero, and
    // At then throws.
    return At(Vec2(clip) / std::max(clip.w, 0.f) * 0.5f + 0.5f, eye);
}

void Screenshot::Save(const std::filesystem::path& file) const
{
    WriteFile(file, _both.EncodePng());
}

Vec3 Screenshot::Measure(Filter passes, Side eye) const
{
    const Vec2 size(eyeWidth(), _both.height());
    Vec3 sum;
    for (int y = 0; y < _both.height(); ++y)
        for (int x = 0; x < eyeWidth(); ++x)
            if (passes(_both.PixelAt(int(eye) * eyeWidth() + x, y)))
                sum += Vec3((Vec2(x, y) + 0.5f) / size, 1);
    return {Vec2(sum) / std::max(sum.z, 1.f), sum.z / (size.x * size.y)};
}

}
