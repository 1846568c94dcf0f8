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
    bool isLit = false;       ///< Whether it reads the lights, so that each instance needs to be told which reach it.
};

class Programs {
public:
    Programs();

    /// Null if there is no shader, or it does not compile, which is logged once. In `stereo`, each instance is drawn
    /// twice, for the eye that is its number's lowest bit, into that layer of the framebuffer.
    const Program* For(const Material* material, Pass pass, bool stereo = false);

    /// Whether this graphics card can draw both eyes in one call.
    static bool HasStereo();

    /// A magenta chequer. It is in the code, so that no file can take it away.
    const Program& error(bool stereo = false) const { return stereo ? _stereoError : _error; }

    void DropUnused() { _variants.DropUnused(); }

private:
    Cache<Shader, std::map<size_t, Program>> _variants;
    Program _error;
    Program _stereoError;
};

}
