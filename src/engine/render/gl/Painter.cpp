/*
 * Turns strokes and full-screen materials into draw calls. Within BeginFrame and EndFrame, SetView
 * uploads the matrices and picks the framebuffer, and the clears and draws after it go there. Draw
 * uploads one instance for each stroke and eye, then joins neighbours into batches. DrawBatch
 * chooses the program, Use feeds it uniforms and textures, and Apply sets the fixed state. Each
 * draw sets all of the blending, culling, depth and stencil state that it needs, so the material
 * before has no effect on it.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/lighting/Environment.h"

namespace qel::gl {
namespace {

// As in View.glsl.

struct EyeBlock {
    Mat4 worldToClip;
    Mat4 worldToEye;
    Mat4 projection;
    Mat4 clipToWorld;
    Vec4 viewport;
    Vec4 position;
};

struct ViewBlock {
    std::array<EyeBlock, 2> eyes;
    Vec4 fogColour;
    Vec2 fogRange;
    float time;
    float unscaledTime;
    float hasSceneDepth;
};

GLenum ToGl(Comparison comparison)
{
    // Indexed by the enum's value, so the order must follow the declaration of Comparison.
    constexpr GLenum kAll[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return kAll[int(comparison)];
}

GLenum ToGl(Stencil::Action action)
{
    // GL_INCR and GL_DECR stop at the ends of the range: 255 in eight bits stays 255 and does not
    // wrap to 0.
    constexpr GLenum kAll[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
    return kAll[int(action)];
}

void Apply(Blend blend)
{
    SetEnabled(GL_BLEND, blend != Blend::Off);
    switch (blend) {
    case Blend::Off: return;
    case Blend::Alpha: return glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive: return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    case Blend::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ZERO);
    }
}

void Apply(const RenderState& state)
{
    Apply(state.blend.value_or(Blend::Off));
    SetEnabled(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    glDepthFunc(ToGl(state.depthTest.value_or(Comparison::LessOrEqual)));
    glDepthMask(state.writesDepth());
    const bool colour = state.colourWrite.value_or(true);
    glColorMask(colour, colour, colour, colour);

    // With the test off, nothing is written to the stencil either, so a mask left by an earlier
    // material does no harm.
    SetEnabled(GL_STENCIL_TEST, state.stencil.has_value());
    if (const auto& stencil = state.stencil) {
        glStencilFunc(ToGl(stencil->test), stencil->reference, stencil->readMask);
        glStencilOp(ToGl(stencil->fail), ToGl(stencil->depthFail), ToGl(stencil->pass));
        glStencilMask(stencil->writeMask);
    }
}

void Send(const Program::Uniform& uniform, const PropertyBlock::Value* value)
{
    using ValueKind = PropertyBlock::Value::Kind;
    // A property that is found nowhere becomes zeros, or the neutral tiling for a texture's
    // tiling. Only values marked as colours are converted to linear; plain numbers go as they are.
    const Vec4 numbers = !value                             ? (uniform.isTiling ? PropertyBlock::kUntiled : Vec4())
                         : value->kind == ValueKind::Colour ? value->colour().linear()
                                                            : value->numbers;
    switch (uniform.type) {
    case GL_FLOAT: return glUniform1f(uniform.location, numbers.x);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &numbers.x);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &numbers.x);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &numbers.x);
    case GL_INT:
    case GL_BOOL: return glUniform1i(uniform.location, int(numbers.x));
    }
}

bool IsMirrored(const DrawList::Item& item)
{
    // A scale of (-1, 1, 1) has the determinant -1 and turns the winding of triangles round. With
    // (-1, -1, 1) it is 1, which is only a half turn, so the winding stays.
    return glm::determinant(Mat3(item.matrix)) < 0;
}

// DrawBatch takes the mesh, material, block and winding from the first stroke alone, so whatever
// shares a batch must agree on them.
bool ShareABatch(const Stroke& a, const Stroke& b)
{
    // Each instance is told its own lights.
    return a.item->group == b.item->group && IsMirrored(*a.item) == IsMirrored(*b.item);
}

}

void Painter::BeginFrame()
{
    _drawn = {};
    for (const GLenum capability : {GL_DEPTH_TEST, GL_FRAMEBUFFER_SRGB, GL_MULTISAMPLE, GL_TEXTURE_CUBE_MAP_SEAMLESS})
        glEnable(capability);
    // Rows of pixels are packed without padding. Three RGB pixels of a byte a channel take 9
    // bytes, but the default alignment of 4 would step by 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Painter::EndFrame()
{
    // Comes before the loop, since it can turn culling on and the loop turns that off.
    Apply(RenderState());
    for (const GLenum capability : {GL_DEPTH_TEST, GL_FRAMEBUFFER_SRGB, GL_CULL_FACE, GL_SCISSOR_TEST})
        glDisable(capability);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindSamplers(0, kSceneDepthUnit + 1, nullptr);
    glBindVertexArray(0);
    glUseProgram(0);
    programs.DropUnused();
    uploads.DropUnused();
}

void Painter::SetView(GLuint framebuffer, std::span<const View> eyes)
{
    const Environment::Fog& fog = Environment::Current().fog;
    // The fog's range is its start and length, so 10 to 50 becomes (10, 40). The length is kept
    // above zero so that it can be divided by. The alpha of the colour says whether there is fog.
    ViewBlock block{.fogColour = {Vec3(fog.colour.linear()), float(fog.enabled)},
                    .fogRange = {fog.start, std::max(fog.end - fog.start, 1e-3f)},
                    .time = float(Time::now()),
                    .unscaledTime = float(Time::unscaledNow()),
                    .hasSceneDepth = float(eyes.front().hasSceneDepth)};
    for (size_t i = 0; i < std::min(eyes.size(), block.eyes.size()); ++i) {
        const View& view = eyes[i];
        block.eyes[i] = {.worldToClip = view.worldToClip(),
                         .worldToEye = ViewMatrix(view.pose),
                         .projection = view.projection,
                         .clipToWorld = glm::inverse(view.worldToClip()),
                         .viewport = {view.area.corner, view.area.size},
                         .position = {view.pose.position, 1}};
    }
    glNamedBufferData(_view, sizeof block, &block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _view);
    // The first eye's area serves both layers, and there must be at least one eye.
    DrawInto(framebuffer, eyes.front().area);
}

void Painter::ClearColour(Vec4 linear)
{
    // Clears obey the write masks, and the last material may have left them shut. They obey the
    // scissor as well, so only the view's area is cleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearBufferfv(GL_COLOR, 0, &linear.x);
}

void Painter::ClearDepthAndStencil()
{
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0);
}

void Painter::Draw(std::span<const Stroke> strokes, Pass pass, int eyes)
{
    if (strokes.empty())
        return;
    // A shadow is neither lit nor shadowed.
    const bool isLit = pass == Pass::Colour;
    _instances.clear();
    // The copies for the eyes lie side by side, so two strokes for two eyes give the instances 0,
    // 0, 1, 1. A batch of strokes 3 and 4 then starts at instance 6 and has 4.
    for (const Stroke& stroke : strokes)
        _instances.insert(
            _instances.end(), size_t(eyes),
            {stroke.item->matrix, isLit ? stroke.lights : 0, uint32_t(isLit && stroke.item->receivesShadows)});
    uploads.SetInstances(_instances);

    for (size_t first = 0, end = 0; first < strokes.size(); first = end) {
        // The first comparison is of a stroke with itself, so a batch has at least one and the
        // loop moves on.
        while (end < strokes.size() && ShareABatch(strokes[first], strokes[end]))
            ++end;
        DrawBatch(strokes[first], first * size_t(eyes), (end - first) * size_t(eyes), pass, eyes == 2);
    }
}

// The second stroke gives only its matrix, lights and shadow flag. Both must have the same mesh,
// material, block and winding, which is not checked here.
void Painter::DrawForEachEye(std::span<const Stroke, 2> strokes)
{
    _instances.clear();
    for (const Stroke& stroke : strokes)
        _instances.push_back({stroke.item->matrix, stroke.lights, uint32_t(stroke.item->receivesShadows)});
    uploads.SetInstances(_instances);
    DrawBatch(strokes[0], 0, 2, Pass::Colour, true);
}

void Painter::DrawFullScreen(const Material& material, GLuint source)
{
    const Program* program = programs.For(&material, Pass::Colour);
    // A material without a program fills the area with magenta, so that the failure can be seen.
    if (!program)
        return ClearColour({1, 0, 1, 1});

    Use(*program, &material, nullptr);
    Apply(material.resolvedState());
    // After Apply, which may turn culling on. The front face is whatever the last batch left, so
    // the triangle could otherwise vanish.
    glDisable(GL_CULL_FACE);
    glBindTextureUnit(kSourceUnit, source);
    // A core context draws nothing without a vertex array, even when the shader reads no
    // attributes.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    _drawn[int(Pass::Colour)] += {1, 1};
    // The source may be drawn into next, and an image must not be sampled while it is the
    // destination.
    glBindTextureUnit(kSourceUnit, 0);
}

void Painter::DrawTexture(const TexturePtr& texture)
{
    Material& copy = Graphics::Get().MaterialFor("Hidden/Copy Texture");
    copy.setMainTexture(texture);
    DrawFullScreen(copy);
    copy.setMainTexture(nullptr);
}

bool Painter::HasHoles(const Material* material)
{
    return material && material->hasHoles();
}

void Painter::DrawBatch(const Stroke& stroke, size_t first, size_t count, Pass pass, bool stereo)
{
    const DrawList::Item& item = *stroke.item;
    // Casters without holes, and those without a material, share one plain shader. One with holes
    // keeps its own, so that they show in its shadow.
    const Material* material = pass == Pass::Shadow && !HasHoles(item.material)
                                   ? &Graphics::Get().MaterialFor("Hidden/Shadow Caster")
                                   : item.material;
    const Program* compiled = programs.For(material, pass, stereo);
    const Program& program = compiled ? *compiled : programs.error(stereo);
    Use(program, material, item.block);

    // A wall of one face shades what is behind it, whichever way it faces.
    Apply(compiled && pass == Pass::Colour ? material->resolvedState() : RenderState{.cull = Cull::Off});
    glFrontFace(IsMirrored(item) ? GL_CCW : GL_CW);

    uploads.BindMesh(item.mesh);
    const std::span<const SubMesh> pieces = std::span(item.mesh->subMeshes()).subspan(item.subMesh, item.pieces);
    // Draws the pieces as one run of indices, so they must follow each other in the buffer, and
    // there must be at least one. Pieces of 12 from 30 and 6 from 42 give 42 + 6 - 30 = 18.
    const uint32_t indexCount = pieces.back().firstIndex + pieces.back().indexCount - pieces.front().firstIndex;
    // The offset is in bytes, so index 30 is at 120. The base instance shifts the instanced
    // attributes, but gl_InstanceID still counts from 0.
    glDrawElementsInstancedBaseInstance(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                                        reinterpret_cast<const void*>(pieces.front().firstIndex * sizeof(uint32_t)),
                                        GLsizei(count), GLuint(first));
    _drawn[int(pass)] += {1, int64_t(indexCount / 3) * int64_t(count)};
}

void Painter::Use(const Program& program, const Material* material, const PropertyBlock* block)
{
    const PropertyBlock* const sources[] = {block, material, &Graphics::Get().globals};
    const auto find = [&](PropertyId id) -> const PropertyBlock::Value* {
        for (const PropertyBlock* source : sources)
            if (const auto* value = source ? source->Find(id) : nullptr)
                return value;
        return nullptr;
    };
    // A slot that is only declared, or only tiled, gives way to a texture further down.
    const auto findTexture = [&](PropertyId id) {
        for (const PropertyBlock* source : sources)
            if (TexturePtr texture = source ? source->GetTexture(id) : nullptr)
                return texture;
        return TexturePtr();
    };

    glUseProgram(program.name);
    // A program keeps its uniforms between draws, so each is sent every time, even if only as a
    // default. Otherwise the value of the last material would remain.
    for (const Program::Uniform& uniform : program.uniforms)
        Send(uniform, find(uniform.id));
    // Slots take units from 0 up in their order. Those from kShadowUnit, 11, are reserved, which
    // leaves room for 11 slots.
    for (GLuint unit = 0; const Program::Slot& slot : program.slots)
        uploads.BindTexture(unit++, findTexture(slot.id), slot.shape, slot.how);
}

}
