#pragma once

#include "engine/render/Display.h"

#include <epoxy/gl.h>

#include <utility>

/// The only code that speaks OpenGL. All of it needs the display's context to be current.
namespace qel::gl {

enum class Kind { Buffer, VertexArray, Texture, Sampler, Framebuffer, Program, Query };

GLuint Create(Kind kind, GLenum target);
void Delete(Kind kind, GLuint name);

/// Owns one of OpenGL's objects. Only a texture and a query need a target.
template <Kind kKind>
class Name {
public:
    Name() = default;
    Name(Name&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~Name() { Delete(kKind, _name); }

    static Name New(GLenum target = 0) { return Name(Create(kKind, target)); }

    Name& operator=(Name&& other) noexcept
    {
        std::swap(_name, other._name);
        return *this;
    }

    operator GLuint() const { return _name; }

private:
    explicit Name(GLuint name) : _name(name) {}

    GLuint _name = 0;
};

using Buffer = Name<Kind::Buffer>;
using VertexArray = Name<Kind::VertexArray>;
using TextureName = Name<Kind::Texture>;
using Sampler = Name<Kind::Sampler>;
using Framebuffer = Name<Kind::Framebuffer>;
using ProgramName = Name<Kind::Program>;
using Query = Name<Kind::Query>;

/// The texture units that the shaders' includes name. Materials have those below.
enum Unit : GLuint { kShadowUnit = 11, kCookieUnit, kReflectionUnit, kSourceUnit, kSceneDepthUnit };

/// Pixels, from the bottom left.
struct Area {
    PixelSize corner;
    PixelSize size;

    bool operator==(const Area&) const = default;
};

/// Limits drawing and clearing to an area of a framebuffer.
void DrawInto(GLuint framebuffer, const Area& area);

void SetEnabled(GLenum capability, bool enabled);

/// An image to draw into.
class Target {
public:
    /// A format of 0 means none.
    struct Shape {
        PixelSize size;
        GLenum colour = 0;
        GLenum depth = 0;
        int samples = 1;
        int layers = 1;  ///< More than one make it an array, all of whose layers are drawn into at once.

        bool operator==(const Shape&) const = default;
    };

    /// Makes it anew if it has another shape.
    Target& Fit(const Shape& shape);

    /// Draws into one layer of an array. It has no textures of its own, and is only drawn into and copied from.
    Target& FitLayer(const Target& array, int layer);

    PixelSize size() const { return _shape.size; }
    Area whole() const { return {{}, size()}; }
    GLuint framebuffer() const { return _framebuffer; }
    GLuint colour() const { return _colour; }
    GLuint depth() const { return _depth; }
    DrawnImage image() const { return {_colour, size()}; }

    /// Stretches a part of it over the whole of another. Multisampled, it can be copied only as it is.
    void CopyTo(const Target& other, const Area& part, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;

private:
    TextureName Attach(GLenum format, GLenum attachment) const;

    Shape _shape;
    uint64_t _making = 0;               ///< Which making of a target this is, as no two have the same.
    std::pair<uint64_t, int> _layerOf;  ///< The array's making and the layer, for one that draws into a layer.
    Framebuffer _framebuffer;
    TextureName _colour;
    TextureName _depth;
};

}
