#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderState.h"

#include <map>
#include <set>

namespace qel {

/// A file in "common/shaders": its Header as JSON, a line of "---", and GLSL for both stages.
///
/// The GLSL is compiled with VERTEX or FRAGMENT defined, and with the material's keywords.
/// `#include "Name"` takes in "common/shaders/include/Name.glsl", once. A uniform gets the value of its name from the
/// renderer's block, the material or the global values, and `vec4 _NameTiling` gets a texture's scale and offset.
class Shader final : public Asset {
public:
    static constexpr std::array kExtensions = {".shader"};
    static std::shared_ptr<Asset> Decode(std::string bytes, std::string_view extension);

    struct Sampler {
        static void Describe(TypeBuilder<Sampler>& type);

        Colour unset = kWhite;  ///< What it reads without a texture.
        bool linear = false;    ///< The pixels are plain numbers, not sRGB colours.
        bool clamps = false;    ///< Even a texture that would repeat.
    };

    struct Header {
        static void Describe(TypeBuilder<Header>& type);

        int queue = kOpaqueQueue;
        RenderState state;
        PropertyBlock values;  ///< The defaults.
        std::map<std::string, Sampler, std::less<>> samplers;
        bool needsDepth = false;  ///< It gets the scene's depth even from a camera without a depth texture.
    };

    /// Its file has the name without spaces and brackets: "Qel/Standard (Dissolve)" is in "Qel/StandardDissolve".
    /// One that is missing or damaged is logged and gives null, which is drawn as an error. The cooker gets a throw.
    static std::shared_ptr<Shader> Find(std::string_view name);

    const Header& header() const { return _header; }

    /// With its includes taken in.
    const std::string& source() const { return _source; }

    /// Whether its source tests for the keyword.
    bool Uses(std::string_view keyword) const { return _keywords.contains(keyword); }

    void OnLoaded() override;

private:
    void Append(std::string_view text, int firstLine, std::vector<std::string>& included);
    void NoteKeywords(std::string_view line);

    Header _header;
    std::string _source;
    std::set<std::string, std::less<>> _keywords;
};

using ShaderPtr = std::shared_ptr<Shader>;

/// A field that content gives as a shader's name.
struct NamedShader {
    void Read(Reader& reader, const Json& json);

    ShaderPtr shader;
};

}
