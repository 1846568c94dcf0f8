#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace qel::gl {

/// One eye of a camera, or of a light.
struct View {
    Pose pose;
    Mat4 projection;
    Area area;
    bool hasSceneDepth = false;

    Mat4 worldToClip() const { return projection * ViewMatrix(pose); }
};

/// An item with the lights that reach it, one for each bit.
struct Stroke {
    const DrawList::Item* item;
    uint32_t lights = 0;
};

/// Makes the draw calls.
class Painter {
public:
    /// Sets the state that all of a frame relies on, and puts it back as a display expects it.
    void BeginFrame();
    void EndFrame();

    /// With two eyes, the framebuffer has a layer for each.
    void SetView(GLuint framebuffer, std::span<const View> eyes);
    void SetView(GLuint framebuffer, const View& view) { SetView(framebuffer, {&view, 1}); }
    void ClearColour(Vec4 linear);
    void ClearDepthAndStencil();

    /// In order. Neighbours that differ only in their matrices and lights become one call.
    /// With two `eyes`, each is drawn for both, in the layers that SetView was given.
    void Draw(std::span<const Stroke> strokes, Pass pass, int eyes = 1);

    /// In one call, each for its own eye.
    void DrawForEachEye(std::span<const Stroke, 2> strokes);

    /// Over the whole viewport, with `source` as the shader's `uSource`.
    void DrawFullScreen(const Material& material, GLuint source = 0);

    /// Fills the viewport with a texture, and premultiplies its alpha.
    void DrawTexture(const TexturePtr& texture);

    /// Whether its shadow needs its own shader.
    static bool HasHoles(const Material* material);

    /// Since the frame began, in each pass.
    const DrawCount& drawn(Pass pass) const { return _drawn[int(pass)]; }

    Programs programs;
    Uploads uploads;

private:
    /// From the `first` instance, `count` of them.
    void DrawBatch(const Stroke& stroke, size_t first, size_t count, Pass pass, bool stereo);
    void Use(const Program& program, const Material* material, const PropertyBlock* block);

    std::array<DrawCount, 2> _drawn;
    std::vector<Instance> _instances;
    Buffer _view = Buffer::New();
    VertexArray _noVertices = VertexArray::New();
};

}
