#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Cache.h"
#include "engine/render/gl/Objects.h"

namespace qel {
class Mesh;
}

namespace qel::gl {

/// What differs from one instance of a batch to the next, as Mesh.glsl reads it.
struct Instance {
    Mat4 objectToWorld;
    uint32_t lights = 0;  ///< One for each bit.
    uint32_t receivesShadows = 0;
};

/// Meshes and textures on the graphics card. Each is sent when it is first drawn, and again after an edit.
class Uploads {
public:
    Uploads();

    void BindMesh(const std::shared_ptr<Mesh>& mesh);

    /// What instances are drawn with.
    void SetInstances(std::span<const Instance> instances);

    /// A texture that is missing or of another shape reads as the sampler says.
    void BindTexture(GLuint unit, const TexturePtr& texture, Texture::Shape shape, const Shader::Sampler& how);
    GLuint NameOf(const TexturePtr& texture, bool linear);

    void DropUnused();

private:
    struct MeshCopy {
        Buffer vertices;
        Buffer indices;
        uint32_t revision = 0;
    };

    struct TextureCopy {
        TextureName name;
        Texture::Layout layout;
        uint32_t revision = 0;
    };

    struct Plain {
        Colour colour;
        TexturePtr texture;
    };

    const TexturePtr& PlainTexture(Colour colour, Texture::Shape shape);

    Cache<Mesh, MeshCopy> _meshes;
    Cache<Texture, std::array<TextureCopy, 2>> _textures;  ///< As colours, and as numbers.
    std::vector<Plain> _plain;
    VertexArray _layout = VertexArray::New();
    Buffer _instances = Buffer::New();
    Sampler _repeating = Sampler::New();
    Sampler _clamping = Sampler::New();
};

}
