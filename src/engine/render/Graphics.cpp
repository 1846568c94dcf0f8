/*
 * Owns the display, the pipeline that draws for it, and the meshes, textures and materials that
 * are shared. The pipeline is made when CurrentPipeline is first called and dropped when the
 * display changes, so whatever must outlast it, such as the list of warmed materials, is kept
 * here. All drawing goes through CurrentPipeline, which makes the context current first.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Mesh.h"
#include "engine/render/OffScreenDisplay.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/system/Log.h"

namespace qel {
namespace {

/// Adds a unit square that is seen by looking along the pose's z.
void AddSquare(Geometry& geometry, const Pose& pose)
{
    // The indices come before the vertices, because they count from the number of vertices already
    // there. The second square of a cube gets 4, 5, 6 and 6, 5, 7.
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3})
        geometry.indices.push_back(uint32_t(geometry.vertices.size()) + corner);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
        geometry.vertices.push_back(
            {pose * Vec3(uv - 0.5f, 0), pose.rotation * -kForward, Vec4(pose.rotation * kRight, -1), uv});
}

std::shared_ptr<Mesh> MakeQuad()
{
    Geometry geometry;
    AddSquare(geometry, {});
    return std::make_shared<Mesh>(std::move(geometry));
}

std::shared_ptr<Mesh> MakeCube()
{
    Geometry geometry;
    // Each square lies half a unit against the direction in which it is looked at, so the cube is
    // seen from outside. Faces share no vertices, which gives each its own normal and texture
    // coordinates.
    for (const Vec3& inwards : {kRight, -kRight, kUp, -kUp, kForward, -kForward})
        AddSquare(geometry, {inwards * -0.5f, LookRotation(inwards)});
    return std::make_shared<Mesh>(std::move(geometry));
}

TexturePtr MakeChequer()
{
    constexpr int kSide = 64, kSquare = 8;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < kSide * kSide; ++i) {
        // The squares passed across and down are added, and odd sums are bright. Pixel 8 gives 1 +
        // 0 and is bright; pixel 520, one square further down, gives 1 + 1 and is dark.
        const uint8_t level = (i % kSide / kSquare + i / kSide / kSquare) % 2 ? 255 : 96;
        pixels.insert(pixels.end(), {level, 0, level, 255});
    }
    return std::make_shared<Texture>(Texture::Layout{.width = kSide, .height = kSide, .repeats = true}, pixels);
}

}

Graphics::Graphics()
    : _display(std::make_shared<OffScreenDisplay>()), _quad(MakeQuad()), _cube(MakeCube()), _errorMesh(MakeCube()),
      _errorTexture(MakeChequer())
{}

Graphics::~Graphics()
{
    DropPipeline();
}

void Graphics::SetDisplay(std::shared_ptr<Display> display)
{
    // This must come before the exchange, because DropPipeline makes the context of the old
    // display current.
    DropPipeline();
    _display = std::move(display);
}

Texture Graphics::Capture()
{
    // Neither BeginFrame nor Present is called, so this also works on a display that asks for no
    // frames.
    return gl::Pipeline::ReadBack(CurrentPipeline().Draw().eyes);
}

GraphicsDevice Graphics::device() const
{
    // After SetDisplay this is empty again until something is drawn, as the pipeline that knew the
    // answer is gone.
    return _pipeline ? _pipeline->device() : GraphicsDevice();
}

std::optional<float> Graphics::gpuSeconds() const
{
    return _pipeline ? _pipeline->gpuSeconds() : std::nullopt;
}

FrameStatistics Graphics::lastFrame() const
{
    return _pipeline ? _pipeline->lastFrame() : FrameStatistics();
}

void Graphics::UpdateEnvironmentLighting()
{
    if (_pipeline)
        _pipeline->ForgetReflections();
}

void Graphics::WarmUp(const Material& material)
{
    const auto isAlike = [&](const MaterialPtr& warm) {
        return warm->shader() == material.shader() && warm->state.blend == material.state.blend &&
               std::ranges::equal(warm->keywords(), material.keywords());
    };
    if (std::ranges::any_of(_warm, isAlike))
        return;
    // A clone is kept, so the caller may change or drop its material. It is stored even when there
    // is no pipeline yet, and CurrentPipeline warms it when it makes one.
    _warm.emplace_back(material.Clone())->Clear();
    if (_pipeline)
        CurrentPipeline().WarmUp(material);
}

Material& Graphics::MaterialFor(std::string_view shaderName)
{
    auto found = _materials.find(shaderName);
    if (found == _materials.end())
        found = _materials.emplace(shaderName, Material::Create(shaderName)).first;
    return *found->second;
}

void Graphics::DrawFrame()
{
    if (_display->BeginFrame())
        _display->Present(CurrentPipeline().Draw());
}

gl::Pipeline& Graphics::CurrentPipeline()
{
    // Made current on every call, and before the pipeline is built, since building it and warming
    // materials need the context. If this throws, the pipeline is left as it was.
    _display->MakeCurrent();
    if (!_pipeline) {
        _pipeline = std::make_unique<gl::Pipeline>();
        for (const MaterialPtr& material : _warm)
            _pipeline->WarmUp(*material);
    }
    return *_pipeline;
}

void Graphics::DropPipeline()
{
    // The destructor comes through here, and an exception that left it would end the program. A
    // lost display is therefore only logged, and the pipeline is dropped all the same.
    try {
        if (_pipeline)
            _display->MakeCurrent();
    } catch (const std::runtime_error& error) {
        Log::Warning("The display was lost before the renderer ended: {}", error.what());
    }
    _pipeline.reset();
}

}
