/*
 * Renders particles off screen and checks single pixels of the picture. Show loads a camera and a
 * particle system that emits nothing by itself, puts in the given particles, steps once so that a
 * frame is drawn, and keeps the capture for Pixel to read.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffScreenDisplay.h"
#include "support/EngineTest.h"

namespace qel {
namespace {

class DrawingParticles : public EngineTest {
protected:
    static constexpr int kSide = 128;

    /// The camera looks along x at the particles, which are in the world.
    void Show(const std::string& renderer, const std::vector<Particle>& particles)
    {
        Load(R"({ "name": "Eye", "position": [-20, 0, 0], "rotation": [0, 90, 0],
                  "components": { "Camera": { "clear": "Colour", "background": "#000000" } } },
                { "name": "Sparks", "components": { "ParticleSystem": { "rate": 0 }, "ParticleRenderer": )" +
             renderer + "} }");
        Graphics::Get().SetDisplay(std::make_shared<OffScreenDisplay>(PixelSize{kSide, kSide}));
        Find<ParticleSystem>().SetParticles(particles);
        Step();
        _picture = Graphics::Get().Capture();
    }

    /// From the middle of the left eye.
    Colour Pixel(int right, int up) const { return _picture.PixelAt(kSide / 2 + right, kSide / 2 + up); }

private:
    // Holds nothing of use until Show has run.
    Texture _picture{Texture::Layout()};
};

TEST_F(DrawingParticles, TheNearerSpotCoversTheFarther)
{
    // The nearer spot comes first in the list, so drawing in list order would put green over red.
    Show("{}", {{.position = {-1, 0, 0}, .colour = kRed, .size = 6}, {.colour = kGreen, .size = 30}});
    EXPECT_GT(Pixel(0, 0).r, 0.6f);
    EXPECT_LT(Pixel(0, 0).g, 0.4f);
    EXPECT_GT(Pixel(16, 0).g, 0.5f);
    EXPECT_LT(Pixel(16, 0).r, 0.2f);
    EXPECT_LT(Pixel(42, 42).g, 0.05f);
}

TEST_F(DrawingParticles, ASquareTurnsClockwise)
{
    // Turning by 22.5 degrees clockwise takes the corner from 45 to 22.5 degrees, about where (34,
    // 14) lies. The mirrored pixel (14, 34) is where a turn the other way would take it.
    Show(R"({ "materials": [{ "shader": "Qel/Transparent" }] })", {{.size = 20, .rotation = 22.5f}});
    EXPECT_GT(Pixel(34, 14).r, 0.6f) << "the corner that was at the top right";
    EXPECT_LT(Pixel(14, 34).r, 0.05f);
}

}
}
