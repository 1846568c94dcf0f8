/*
 * Keeps a renderer's list of materials, its place on the stage and its driven properties.
 * Materials stay shared until material() is asked for one, which puts a private clone in the same
 * slot. Drive copies the driven fields into the property block, on creation and after each change
 * of fields.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Stage.h"

namespace qel {

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    type.Field("materials", &Renderer::_materials)
        .Field("properties", &Renderer::properties)
        .Field("drivenFloat", &Renderer::_drivenFloat)
        .Field("drivenColour", &Renderer::_drivenColour)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("castsShadows", &Renderer::castsShadows)
        .Field("receivesShadows", &Renderer::receivesShadows)
        .Field("allowsOcclusion", &Renderer::allowsOcclusion);
}

void Renderer::setSharedMaterial(MaterialPtr material, size_t index)
{
    // The list grows but never shrinks. Setting index 2 of an empty one leaves null at 0 and 1.
    _materials.resize(std::max(_materials.size(), index + 1));
    _materials[index] = std::move(material);
}

std::span<const MaterialPtr> Renderer::materials()
{
    for (size_t i = 0; i < _materials.size(); ++i)
        material(i);
    return _materials;
}

MaterialPtr Renderer::material(size_t index)
{
    // The mark on the clone makes a second call return the same copy. A null slot or an index past
    // the end fails the test, so nothing is written there.
    if (const MaterialPtr shared = sharedMaterial(index); shared && shared->_instanceOf != handle()) {
        _materials[index] = shared->Clone();
        _materials[index]->_instanceOf = handle();
    }
    return sharedMaterial(index);
}

void Renderer::OnEnable()
{
    Stage::Get().renderers.Add(*this);
}

void Renderer::OnDisable()
{
    Stage::Get().renderers.Remove(*this);
}

void Renderer::Drive()
{
    if (!_drivenFloat.name.empty())
        properties.SetFloat(_drivenFloat.name, _drivenFloat.value);
    if (!_drivenColour.name.empty())
        properties.SetColour(_drivenColour.name, _drivenColour.value);
}

}
