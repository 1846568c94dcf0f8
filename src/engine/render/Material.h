#pragma once

#include "engine/render/Shader.h"
#include "engine/system/Tracked.h"

#include <span>

namespace qel {

/// A shader with values for it. A value that it lacks reads as the shader's default.
///
///     { "type": "Material", "shader": "Qel/Standard", "surface": "Cutout", "values": { "_MainTex": "pier/Net" } }
class Material final : public Asset, public PropertyBlock {
public:
    static void Describe(TypeBuilder<Material>& type);

    static constexpr PropertyId kColour = "_Color";
    static constexpr PropertyId kMainTexture = "_MainTex";

    /// Each stands for a blend, a queue and a keyword.
    enum class Surface { Opaque, Cutout, Transparent, Additive };

    /// See Shader::Find.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    std::shared_ptr<Material> Clone() const;

    /// Takes the other's values, keywords, tags, queue and state, and keeps its own name and shader.
    void CopyPropertiesFrom(const Material& other);

    /// Null is drawn as an error.
    const ShaderPtr& shader() const { return _shader.shader; }
    void setShader(ShaderPtr shader);

    Colour colour() const { return GetColour(kColour); }
    void setColour(Colour colour) { SetColour(kColour, colour); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexture); }
    void setMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    bool HasKeyword(std::string_view keyword) const;

    /// Whether it is cut out, so that its shadow has holes and needs a shader of its own.
    bool hasHoles() const;
    void SetKeyword(std::string_view keyword, bool on);
    std::span<const std::string> keywords() const { return _keywords; }

    /// Empty if it has none. With a "RenderType" of "TransparentCutout", its shadow has the holes that it has.
    std::string_view Tag(std::string_view name) const;
    void SetTag(std::string_view name, std::string_view value) { _tags[std::string(name)] = value; }

    int renderQueue() const { return _queue.value_or(shader() ? shader()->header().queue : kOpaqueQueue); }
    void setRenderQueue(int queue) { _queue = queue; }

    void SetSurface(Surface surface);

    /// Its own state over its shader's.
    RenderState resolvedState() const { return shader() ? state.Over(shader()->header().state) : RenderState(); }

    void OnLoaded() override;
    void Check() const override;

    RenderState state;

private:
    friend class Renderer;

    NamedShader _shader;
    PropertyBlock _authored;
    std::optional<Surface> _surface;
    std::vector<std::string> _keywords;
    std::map<std::string, std::string, std::less<>> _tags;
    std::optional<int> _queue;
    Handle _instanceOf;  ///< The renderer whose own copy this is.
};

using MaterialPtr = std::shared_ptr<Material>;

}
