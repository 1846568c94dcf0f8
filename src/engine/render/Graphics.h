#pragma once

#include "engine/render/Display.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/system/Service.h"

namespace qel {

class Mesh;

namespace gl {
class Pipeline;
}

/// Draws what the cameras see, and hands it to the display. It makes no use of OpenGL until a frame is asked for.
class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics() override;

    /// The engine starts with an off-screen display of two eyes, which asks for no frames.
    void SetDisplay(std::shared_ptr<Display> display);
    Display& display() const { return *_display; }

    /// Draws the world as it stands, on any display, and gives the eyes side by side.
    /// Throws a std::runtime_error if there is no OpenGL to be had.
    Texture Capture();

    /// The size at which the eyes are drawn, as a fraction of the size that the display asks for.
    float renderScale() const { return _renderScale; }
    void setRenderScale(float scale) { _renderScale = scale > 0.1f ? std::min(scale, 2.f) : 0.1f; }

    /// Empty until a frame has been drawn.
    GraphicsDevice device() const;

    /// What the graphics card spent on a recent frame, if it has said. No rule may depend on it.
    std::optional<float> gpuSeconds() const;

    /// What the last frame that was drawn asked of the graphics card. Empty until a frame has been drawn.
    FrameStatistics lastFrame() const;

    /// Has the reflections of the sky and of every probe drawn anew.
    void UpdateEnvironmentLighting();

    /// Compiles what the material will need and keeps it for the run: now, or with the first frame that is drawn.
    void WarmUp(const Material& material);

    /// The one material that is kept for this shader.
    Material& MaterialFor(std::string_view shaderName);

    /// The unit square in x and y, seen by looking along z, and the unit cube.
    const std::shared_ptr<Mesh>& quad() const { return _quad; }
    const std::shared_ptr<Mesh>& cube() const { return _cube; }

    /// These stand in for files that are missing or damaged.
    const std::shared_ptr<Mesh>& errorMesh() const { return _errorMesh; }
    const TexturePtr& errorTexture() const { return _errorTexture; }

    /// For every shader that has no value of its own by the name. A camera's picture is graded through the volume
    /// textures "_ColourGradingLUT0" and "_ColourGradingLUT1", mixed by "_ColourGradingFade". Their x is red, y is blue
    /// and z is green, and one that is not set changes nothing.
    PropertyBlock globals;

private:
    friend void InstallRender(class Engine&);

    void DrawFrame();
    gl::Pipeline& CurrentPipeline();
    void DropPipeline();

    std::shared_ptr<Display> _display;
    std::unique_ptr<gl::Pipeline> _pipeline;
    std::map<std::string, MaterialPtr, std::less<>> _materials;
    std::vector<MaterialPtr> _warm;  ///< Only their shaders, keywords and states.
    std::shared_ptr<Mesh> _quad;
    std::shared_ptr<Mesh> _cube;
    std::shared_ptr<Mesh> _errorMesh;
    TexturePtr _errorTexture;
    float _renderScale = 1;
};

}
