/*
 * Makes and deletes OpenGL's objects for Name, and builds the framebuffers and textures of a
 * Target. Fit and FitLayer can be called before each use, since they rebuild only when the shape
 * or the array has changed. A target made by Fit owns its textures, while one made by FitLayer
 * borrows a layer, so the array must outlive its use. DrawInto turns the scissor test on and
 * CopyTo turns it off, so call DrawInto again after a copy.
 */
#include "engine/render/gl/Objects.h"

#include <fmt/core.h>

namespace qel::gl {

GLuint Create(Kind kind, GLenum target)
{
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer: glCreateBuffers(1, &name); break;
    case Kind::VertexArray: glCreateVertexArrays(1, &name); break;
    case Kind::Texture: glCreateTextures(target, 1, &name); break;
    case Kind::Sampler: glCreateSamplers(1, &name); break;
    case Kind::Framebuffer: glCreateFramebuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    case Kind::Query: glCreateQueries(target, 1, &name); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name)
{
    // A Name that is empty or has been moved from holds 0. Returning here makes no OpenGL call, so
    // such a Name can be destroyed without a context.
    if (name == 0)
        return;
    switch (kind) {
    case Kind::Buffer: return glDeleteBuffers(1, &name);
    case Kind::VertexArray: return glDeleteVertexArrays(1, &name);
    case Kind::Texture: return glDeleteTextures(1, &name);
    case Kind::Sampler: return glDeleteSamplers(1, &name);
    case Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
    case Kind::Program: return glDeleteProgram(name);
    case Kind::Query: return glDeleteQueries(1, &name);
    }
}

void DrawInto(GLuint framebuffer, const Area& area)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(area.corner.x, area.corner.y, area.size.x, area.size.y);
    // The viewport does not limit clears, but the scissor does, so both are set to the same area.
    glScissor(area.corner.x, area.corner.y, area.size.x, area.size.y);
    glEnable(GL_SCISSOR_TEST);
}

void SetEnabled(GLenum capability, bool enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

Target& Target::Fit(const Shape& shape)
{
    // FitLayer leaves _making at 0. Such a target is rebuilt even for an equal shape, because it
    // has no textures of its own.
    if (_framebuffer && shape == _shape && _making)
        return *this;

    static uint64_t makings = 0;
    _making = ++makings;
    _shape = shape;
    _layerOf = {};
    _framebuffer = Framebuffer::New();
    _colour = Attach(shape.colour, GL_COLOR_ATTACHMENT0);
    _depth = Attach(shape.depth, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckNamedFramebufferStatus(_framebuffer, GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("OpenGL cannot draw an image of {} by {}", shape.size.x, shape.size.y));
    return *this;
}

Target& Target::FitLayer(const Target& array, int layer)
{
    // Compares the making and not OpenGL's names, which can be used again after deletion. If the
    // array was making 7 and is rebuilt as 8, the pair (7, 1) no longer matches and layer 1 is
    // attached afresh.
    if (_framebuffer && _layerOf == std::pair(array._making, layer))
        return *this;

    _making = 0;
    _shape = array._shape;
    _shape.layers = 1;
    _layerOf = {array._making, layer};
    _colour = {};
    _depth = {};
    _framebuffer = Framebuffer::New();
    if (array._colour)
        glNamedFramebufferTextureLayer(_framebuffer, GL_COLOR_ATTACHMENT0, array._colour, 0, layer);
    if (array._depth)
        glNamedFramebufferTextureLayer(_framebuffer, GL_DEPTH_STENCIL_ATTACHMENT, array._depth, 0, layer);
    return *this;
}

TextureName Target::Attach(GLenum format, GLenum attachment) const
{
    if (format == 0)
        return {};

    const bool isArray = _shape.layers > 1;
    auto texture =
        TextureName::New(_shape.samples > 1 ? (isArray ? GL_TEXTURE_2D_MULTISAMPLE_ARRAY : GL_TEXTURE_2D_MULTISAMPLE)
                                            : (isArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D));
    if (_shape.samples > 1 && isArray) {
        glTextureStorage3DMultisample(texture, _shape.samples, format, size().x, size().y, _shape.layers, GL_TRUE);
    } else if (_shape.samples > 1) {
        glTextureStorage2DMultisample(texture, _shape.samples, format, size().x, size().y, GL_TRUE);
    } else {
        if (isArray)
            glTextureStorage3D(texture, 1, format, size().x, size().y, _shape.layers);
        else
            glTextureStorage2D(texture, 1, format, size().x, size().y);
        // Only here, since multisampled textures have no filter or wrap state and setting it is an
        // error.
        glTextureParameteri(texture, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTextureParameteri(texture, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTextureParameteri(texture, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Attaches every layer of an array at once, unlike the call in FitLayer, which picks one.
    glNamedFramebufferTexture(_framebuffer, attachment, texture, 0);
    return texture;
}

void Target::CopyTo(const Target& other, const Area& part, GLbitfield buffers) const
{
    const PixelSize end = part.corner + part.size;
    // A blit is clipped by the scissor too, and the area last drawn may be smaller than the
    // destination.
    glDisable(GL_SCISSOR_TEST);
    glBlitNamedFramebuffer(_framebuffer, other._framebuffer, part.corner.x, part.corner.y, end.x, end.y, 0, 0,
                           other.size().x, other.size().y, buffers, part.size == other.size() ? GL_NEAREST : GL_LINEAR);
}

}
