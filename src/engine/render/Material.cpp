/*
 * Holds a shader with the values, keywords, tags, queue and state that go with it. Values that are
 * not set are looked up through _defaults, which points into the shader's own header, so whatever
 * replaces the shader or the whole block of values here goes through setShader. After loading,
 * OnLoaded turns the written fields into the live ones.
 */
#include "engine/render/Material.h"

#include "engine/data/Describe.h"

namespace qel {

void Material::Describe(TypeBuilder<Material>& type)
{
    type.Field("shader", &Material::_shader)
        .Field("values", &Material::_authored)
        .Field("surface", &Material::_surface)
        .Field("keywords", &Material::_keywords)
        .Field("tags", &Material::_tags)
        .Field("queue", &Material::_queue)
        .Field("state", &Material::state);
}

MaterialPtr Material::Create(std::string_view shaderName)
{
    auto material = std::make_shared<Material>();
    material->setName(std::string(shaderName));
    material->setShader(Shader::Find(shaderName));
    return material;
}

MaterialPtr Material::Clone() const
{
    auto copy = std::make_shared<Material>();
    copy->setName(name());
    copy->setShader(shader());
    copy->CopyPropertiesFrom(*this);
    return copy;
}

void Material::CopyPropertiesFrom(const Material& other)
{
    PropertyBlock::operator=(other);
    _keywords = other._keywords;
    _tags = other._tags;
    _queue = other._queue;
    state = other.state;
    // The assignment above also copied the other's _defaults, so they are pointed back at this
    // material's shader.
    setShader(shader());
}

void Material::setShader(ShaderPtr shader)
{
    // This is read before the move empties the argument. The pointer stays good because _shader
    // keeps the shader alive.
    _defaults = shader ? &shader->header().values : nullptr;
    _shader.shader = std::move(shader);
}

bool Material::hasHoles() const
{
    return HasKeyword("_ALPHATEST_ON") || Tag("RenderType") == "TransparentCutout";
}

bool Material::HasKeyword(std::string_view keyword) const
{
    return std::ranges::count(_keywords, keyword) > 0;
}

void Material::SetKeyword(std::string_view keyword, bool on)
{
    if (!on)
        std::erase(_keywords, keyword);
    else if (!HasKeyword(keyword))
        _keywords.emplace_back(keyword);
}

std::string_view Material::Tag(std::string_view name) const
{
    const auto found = _tags.find(name);
    return found != _tags.end() ? found->second : std::string_view();
}

void Material::SetSurface(Surface surface)
{
    state.blend = surface == Surface::Transparent ? Blend::Alpha
                  : surface == Surface::Additive  ? Blend::Additive
                                                  : Blend::Off;
    _queue = state.blends() ? kTransparentQueue : surface == Surface::Cutout ? kCutoutQueue : kOpaqueQueue;
    // Both keywords are set or cleared each time, so neither is left over from an earlier surface.
    SetKeyword("_ALPHATEST_ON", surface == Surface::Cutout);
    SetKeyword("_ALPHABLEND_ON", state.blends());
}

void Material::OnLoaded()
{
    PropertyBlock::operator=(std::exchange(_authored, {}));
    setShader(shader());
    if (!_surface)
        return;

    // What is written out holds over what the surface stands for.
    const RenderState writtenState = state;
    // SetSurface overwrites the queue and the blend, so what was written is kept aside first. A
    // written queue of 5 on a transparent surface stays 5.
    const std::optional<int> writtenQueue = _queue;
    SetSurface(*_surface);
    state = writtenState.Over(state);
    _queue = writtenQueue ? writtenQueue : _queue;
}

void Material::Check() const
{
    if (!shader())
        throw ContentError("a material needs a \"shader\"");
}

}
