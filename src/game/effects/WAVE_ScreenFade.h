#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

namespace qel {

class Material;
class Renderer;

/// A quad over the whole view, whose material's "fadeColor" is the fade.
class FadeController final : public Component {
public:
    void SetFadeColour(Colour colour);

private:
    Ref<Renderer> _renderer;
    std::shared_ptr<Material> _fadeMaterial;
};

/// Takes the scene's FadeController from one colour to another, in unscaled time.
class WAVE_ScreenFade : public Component {
public:
    static void Start(Colour colour, float duration);
    virtual void StartFade(Colour colour, float duration);

    void OnCreate() override;
    void OnFrame() override;

private:
    void Show() const;

    static inline PerRun<Ref<WAVE_ScreenFade>> instance;

    Colour currentColor;
    Colour targetColor;
    Colour deltaColor;
    Colour startColor;
    float fadeTimer = 0;
    float fadeLength = 0;
    Ref<FadeController> _fadeController;
};

}
