/*
 * Scrolls textures by moving their offsets on a renderer's material. MaterialUVScroll works its
 * offset out from the game clock, while ScrollTexture adds a step to a stored offset in each
 * frame. Both get their material through MaterialAt at the first frame, and a null one turns later
 * scrolling into a no-op. CheckIndex makes the same tests on the content, but throws where
 * MaterialAt logs.
 */
#include "game/effects/materials/MaterialUVScroll.h"

#include "engine/data/ContentError.h"
#include "engine/render/Renderer.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {
namespace {

/// A content error unless the renderer on the object has a material of that number.
void CheckIndex(const Component& component, int index, std::string_view field)
{
    const Renderer* renderer = component.GetComponent<Renderer>();
    if (!renderer)
        throw ContentError("it needs a Renderer on its object");
    // A renderer with 2 materials accepts 0 and 1.
    if (index < 0 || size_t(index) >= renderer->sharedMaterials().size())
        throw ContentError(fmt::format("{} {} is not one of its renderer's {} materials", field, index,
                                       renderer->sharedMaterials().size()));
}

/// Null, and logged, where the renderer has no such material.
std::shared_ptr<Material> MaterialAt(Component& component, Renderer* renderer, int index, bool instanced)
{
    if (!renderer) {
        LogMissingComponent(component, component.type().name, "Renderer");
        return nullptr;
    }
    const size_t count = renderer->sharedMaterials().size();
    if (index < 0 || size_t(index) >= count) {
        Log::Error("{}: material {} is out of range, as its renderer has {}", component.DebugName(), index, count);
        return nullptr;
    }
    // An offset on the shared material shows on every renderer that uses it, and two scrollers of
    // the same texture there would overwrite each other.
    return instanced ? renderer->material(size_t(index)) : renderer->sharedMaterial(size_t(index));
}

}

void MaterialUVScroll::Describe(TypeBuilder<MaterialUVScroll>& type)
{
    using T = MaterialUVScroll;
    type.Field("_ScrollSpeedU", &T::_ScrollSpeedU)
        .Field("_ScrollSpeedV", &T::_ScrollSpeedV)
        .Field("_materialIndex", &T::_materialIndex)
        .Field("_textureName", &T::_textureName)
        .Field("_SecondaryScrollSpeedU", &T::_SecondaryScrollSpeedU)
        .Field("_SecondaryScrollSpeedV", &T::_SecondaryScrollSpeedV)
        .Field("_secondaryTextureName", &T::_secondaryTextureName)
        .Field("_previewInEditor", &T::_previewInEditor)
        .Field("_useInstancedMaterial", &T::_useInstancedMaterial);
}

void MaterialUVScroll::Check() const
{
    CheckIndex(*this, _materialIndex, "_materialIndex");
}

void MaterialUVScroll::OnFirstFrame()
{
    TakeMaterial();
}

void MaterialUVScroll::TakeMaterial()
{
    _renderer = GetComponent<Renderer>();
    // The names become ids only here, so a name changed later has no effect until the next
    // TakeMaterial.
    _textureNameId = _textureName;
    _secondaryTextureNameId = _secondaryTextureName;
    _material = MaterialAt(*this, _renderer.get(), _materialIndex, _useInstancedMaterial);
    // A material without the texture is no error: Scroll just passes over it. That lets the
    // secondary name keep its default on materials that have no such texture.
    hasTexture = _material && _material->Has(_textureNameId);
    hasSecondaryTexture = _material && _material->Has(_secondaryTextureNameId);
}

void MaterialUVScroll::OnFrame()
{
    Scroll();
}

void MaterialUVScroll::OnUpdate()
{
    if (!_previewInEditor)
        return;
    // The lookup is repeated on each call, so that an edited index or name shows in the preview
    // straight away.
    TakeMaterial();
    Scroll();
}

void MaterialUVScroll::Scroll() const
{
    if (!_material)
        return;
    // The offset is speed times the whole time so far: 0.5 at 10 seconds gives 5. Changing the
    // speed to 1 at that moment makes it jump to 10.
    const float time = float(Time::now());
    if (hasTexture)
        _material->SetTextureOffset(_textureNameId, Vec2(_ScrollSpeedU, _ScrollSpeedV) * time);
    if (hasSecondaryTexture)
        _material->SetTextureOffset(_secondaryTextureNameId,
                                    Vec2(_SecondaryScrollSpeedU, _SecondaryScrollSpeedV) * time);
}

void ScrollTexture::Describe(TypeBuilder<ScrollTexture>& type)
{
    using T = ScrollTexture;
    type.Field("materialIndex", &T::materialIndex)
        .Field("uvAnimationRate", &T::uvAnimationRate)
        .Field("textureName", &T::textureName);
}

void ScrollTexture::Check() const
{
    CheckIndex(*this, materialIndex, "materialIndex");
}

void ScrollTexture::OnFirstFrame()
{
    gameobjectRenderer = GetComponent<Renderer>();
    // It asks for the renderer's own copy, so other users of the shared material stay still.
    _scrollMaterial = MaterialAt(*this, gameobjectRenderer.get(), materialIndex, true);
    _propertyID = textureName;
}

void ScrollTexture::OnLateFrame()
{
    // Only the time since the last frame is added, so a new rate carries on from the present
    // offset without a jump. At the default rate, two frames of 0.02 seconds give (0.04, 0).
    uvOffset += uvAnimationRate * Time::delta();
    if (_scrollMaterial && gameobjectRenderer && gameobjectRenderer->isEnabled())
        _scrollMaterial->SetTextureOffset(_propertyID, uvOffset);
}

}
