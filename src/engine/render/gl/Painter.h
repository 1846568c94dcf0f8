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

    void SetView(GLuint framebuffer, const View& view);
    void ClearColour(Vec4 linear);
    void ClearDepthAndStencil();

    /// In order. Neighbours that differ only in their matrices become one call.
    void Draw(std::span<const Stroke> strokes, Pass pass);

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
    void DrawBatch(const Stroke& stroke, size_t first, size_t count, Pass pass);
    void Use(const Program& program, const Material* material, const PropertyBlock* block);

    std::array<DrawCount, 2> _drawn;
    std::vector<Mat4> _matrices;
    Buffer _view = Buffer::New();
    VertexArray _noVertices = VertexArray::New();
};

}
