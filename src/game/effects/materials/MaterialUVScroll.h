#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace qel {

class Material;
class Renderer;

/// Slides one material's two textures at steady speeds. The offsets follow the game time, so they stand still while
/// the game is paused and do not drift with the frame rate.
class MaterialUVScroll final : public Component {
public:
    static void Describe(TypeBuilder<MaterialUVScroll>& type);

    float _ScrollSpeedU = 0;  ///< Texture widths per second.
    float _ScrollSpeedV = 0;
    int _materialIndex = 0;
    std::string _textureName = "_MainTex";
    float _SecondaryScrollSpeedU = 0;
    float _SecondaryScrollSpeedV = 0;
    std::string _secondaryTextureName = "_DetailAlbedoMap";
    bool _previewInEditor = false;
    bool _useInstancedMaterial = false;  ///< Its renderer's own copy, rather than the material that others share.

    /// For scene tools: with `_previewInEditor`, looks everything up again and scrolls.
    void OnUpdate();

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void TakeMaterial();
    void Scroll() const;

    Ref<Renderer> _renderer;
    std::shared_ptr<Material> _material;
    PropertyId _textureNameId;
    PropertyId _secondaryTextureNameId;
    bool hasTexture = false;
    bool hasSecondaryTexture = false;
};

/// Slides a texture of one of its renderer's own materials, by an offset that grows in every frame.
class ScrollTexture final : public Component {
public:
    static void Describe(TypeBuilder<ScrollTexture>& type);

    int materialIndex = 0;
    Vec2 uvAnimationRate{1, 0};  ///< Texture widths per second.
    std::string textureName = "_MainTex";

    void Check() const override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    Ref<Renderer> gameobjectRenderer;
    PropertyId _propertyID;
    std::shared_ptr<Material> _scrollMaterial;
    Vec2 uvOffset{0, 0};  ///< It keeps growing while the renderer is off.
};

}
