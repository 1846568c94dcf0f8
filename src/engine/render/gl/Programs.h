#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Cache.h"
#include "engine/render/gl/Objects.h"

namespace qel::gl {

enum class Pass { Colour, Shadow };

/// One shader with one set of keywords, compiled.
struct Program {
    struct Uniform {
        PropertyId id;
        GLint location;
        GLenum type;
        bool isTiling;  ///< Of the texture `id`.
    };

    struct Slot {
        PropertyId id;
        Texture::Shape shape;
        Shader::Sampler how;
    };

    ProgramName name;  ///< None if it did not compile.
    std::vector<Uniform> uniforms;
    std::vector<Slot> slots;  ///< By texture unit.
    GLint lightMask = -1;
    GLint receivesShadows = -1;
};

class Programs {
public:
    Programs();

    /// Null if there is no shader, or it does not compile, which is logged once.
    const Program* For(const Material* material, Pass pass);

    /// A magenta chequer. It is in the code, so that no file can take it away.
    const Program& error() const { return _error; }

    void DropUnused() { _variants.DropUnused(); }

private:
    Cache<Shader, std::map<size_t, Program>> _variants;
    Program _error;
};

}
