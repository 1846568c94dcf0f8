/*
 * Keeps copies of meshes and textures in OpenGL objects and binds them for drawing. Each copy
 * remembers the revision it was sent at, and a bind sends the data again only when the source's
 * revision differs. One vertex array serves every mesh: the constructor fixes its attributes,
 * BindMesh swaps the vertex and index buffers under it, and SetInstances refills the instance
 * buffer that stays attached. The constructor already makes OpenGL calls, so a context must be
 * current by then.
 */
#include "engine/render/gl/Uploads.h"

#include "engine/render/Mesh.h"

#include <bit>

namespace qel::gl {
namespace {

enum Stream : GLuint { kVertexStream, kInstanceStream };

void SetUpSampler(GLuint sampler, GLint wrap)
{
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glSamplerParameteri(sampler, axis, wrap);

    // In software it costs more than all the rest of a frame.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Mesa's software rasteriser gives a renderer name that starts with "llvmpipe".
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") && !renderer.starts_with("llvmpipe"))
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
}

// The storage is immutable, so a texture whose layout changes needs a new name from here. Unless
// `linear` is set, colours are stored as sRGB and the card decodes them when they are sampled.
TextureName Allocate(const Texture::Layout& layout, bool linear)
{
    const bool isSingle = layout.format == Texture::Format::Single;
    const GLenum format = isSingle ? GL_R8 : linear ? GL_RGBA8 : GL_SRGB8_ALPHA8;
    // Enough levels to halve the longer side down to 1: 256 by 64 gives bit_width(256) = 9.
    const int levels = layout.mipmaps ? int(std::bit_width(unsigned(std::max(layout.width, layout.height)))) : 1;

    // Indexed by Texture::Shape, so the order here must follow that enum.
    constexpr GLenum kTargets[] = {GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP};
    auto name = TextureName::New(kTargets[int(layout.shape)]);
    if (layout.shape == Texture::Shape::Volume)
        glTextureStorage3D(name, levels, format, layout.width, layout.height, layout.depth);
    else
        glTextureStorage2D(name, levels, format, layout.width, layout.height);

    // A shader may read any channel of a single-channel texture, alpha too, and gets the same
    // value.
    constexpr GLint kAllRed[] = {GL_RED, GL_RED, GL_RED, GL_RED};
    if (isSingle)
        glTextureParameteriv(name, GL_TEXTURE_SWIZZLE_RGBA, kAllRed);
    return name;
}

void Send(GLuint name, const Texture& texture)
{
    const auto [width, height, depth, shape, format, mipmaps, repeats] = texture.layout();
    const GLenum channels = format == Texture::Format::Single ? GL_RED : GL_RGBA;
    const uint8_t* pixels = texture.pixels().data();

    if (shape == Texture::Shape::Flat) {
        glTextureSubImage2D(name, 0, 0, 0, width, height, channels, GL_UNSIGNED_BYTE, pixels);
    } else if (shape == Texture::Shape::Volume) {
        glTextureSubImage3D(name, 0, 0, 0, 0, width, height, depth, channels, GL_UNSIGNED_BYTE, pixels);
    } else {
        // OpenGL wants a face's top row first.
        const size_t rowBytes = texture.pixels().size() / size_t(height * depth);
        // The faces lie one after another in the pixels, and a face is a layer in z. With a height
        // of 4, row 5 is row 1 of face 1 and goes to y = 4 - 1 - 1 = 2.
        for (int row = 0; row < height * depth; ++row)
            glTextureSubImage3D(name, 0, 0, height - 1 - row % height, row / height, width, 1, 1, channels,
                                GL_UNSIGNED_BYTE, pixels + row * rowBytes);
    }
    // Only level 0 was sent. The smaller ones are made from it, so this has to come last.
    if (mipmaps)
        glGenerateTextureMipmap(name);
}

template <class T>
void Fill(GLuint buffer, std::span<const T> data, GLenum usage)
{
    glNamedBufferData(buffer, GLsizeiptr(data.size_bytes()), data.data(), usage);
}

}

Uploads::Uploads()
{
    GLuint location = 0;
    // Each call takes the next location, so the order of the calls is the numbering that shaders
    // rely on: 0 to 4 for the vertex, 5 to 8 for the matrix, 9 for the masks.
    const auto attribute = [&](Stream stream, int floats, size_t offset) {
        glEnableVertexArrayAttrib(_layout, location);
        glVertexArrayAttribFormat(_layout, location, floats, GL_FLOAT, GL_FALSE, GLuint(offset));
        glVertexArrayAttribBinding(_layout, location++, stream);
    };
    attribute(kVertexStream, 3, offsetof(Vertex, position));
    attribute(kVertexStream, 3, offsetof(Vertex, normal));
    attribute(kVertexStream, 4, offsetof(Vertex, tangent));
    attribute(kVertexStream, 2, offsetof(Vertex, uv));
    attribute(kVertexStream, 4, offsetof(Vertex, colour));
    // A matrix attribute takes up four locations, one for each column.
    for (size_t column = 0; column < 4; ++column)
        attribute(kInstanceStream, 4, offsetof(Instance, objectToWorld) + column * sizeof(Vec4));
    glEnableVertexArrayAttrib(_layout, location);
    glVertexArrayAttribIFormat(_layout, location, 2, GL_UNSIGNED_INT, GLuint(offsetof(Instance, lights)));
    glVertexArrayAttribBinding(_layout, location, kInstanceStream);
    glVertexArrayBindingDivisor(_layout, kInstanceStream, 1);
    // The buffer is attached by name, so it stays attached when SetInstances gives it new storage.
    glVertexArrayVertexBuffer(_layout, kInstanceStream, _instances, 0, sizeof(Instance));

    SetUpSampler(_repeating, GL_REPEAT);
    SetUpSampler(_clamping, GL_CLAMP_TO_EDGE);
}

void Uploads::BindMesh(const std::shared_ptr<Mesh>& mesh)
{
    MeshCopy& copy = _meshes[mesh];
    // A new copy is at revision 0, so a mesh's own revision has to differ from 0 for the first
    // send to happen.
    if (copy.revision != mesh->revision()) {
        // A mesh that is sent a second time is being edited, and is likely to change again. This
        // must be asked before the buffers are made below.
        const GLenum usage = copy.vertices ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        if (!copy.vertices)
            copy = {Buffer::New(), Buffer::New()};
        Fill(copy.vertices, mesh->vertices(), usage);
        Fill(copy.indices, mesh->indices(), usage);
        copy.revision = mesh->revision();
    }
    glVertexArrayVertexBuffer(_layout, kVertexStream, copy.vertices, 0, sizeof(Vertex));
    glVertexArrayElementBuffer(_layout, copy.indices);
    glBindVertexArray(_layout);
}

void Uploads::SetInstances(std::span<const Instance> instances)
{
    Fill(_instances, instances, GL_STREAM_DRAW);
}

void Uploads::BindTexture(GLuint unit, const TexturePtr& texture, Texture::Shape shape, const Shader::Sampler& how)
{
    // Both branches are references that outlive the call, so no pointer is copied.
    const TexturePtr& used = texture && texture->layout().shape == shape ? texture : PlainTexture(how.unset, shape);
    glBindTextureUnit(unit, NameOf(used, how.linear));
    glBindSampler(unit, used->layout().repeats && !how.clamps ? _repeating : _clamping);
}

GLuint Uploads::NameOf(const TexturePtr& texture, bool linear)
{
    // A texture that is read both as colours and as numbers has two copies, each with its own
    // revision.
    TextureCopy& copy = _textures[texture][linear];
    // The new copy's revision is 0 again, which makes the next step fill it.
    if (!copy.name || copy.layout != texture->layout())
        copy = {Allocate(texture->layout(), linear), texture->layout()};
    if (std::exchange(copy.revision, texture->revision()) != texture->revision())
        Send(copy.name, *texture);
    return copy.name;
}

void Uploads::DropUnused()
{
    _meshes.DropUnused();
    _textures.DropUnused();
}

// Makes one texture for each pair of colour and shape, and keeps it. The reference holds only
// until the next new pair, because the vector may then move its elements.
const TexturePtr& Uploads::PlainTexture(Colour colour, Texture::Shape shape)
{
    for (const Plain& plain : _plain)
        if (plain.colour == colour && plain.texture->layout().shape == shape)
            return plain.texture;
    return _plain.emplace_back(Plain{colour, Texture::Solid(colour, shape)}).texture;
}

}
