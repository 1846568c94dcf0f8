#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "game/audio/SoundEffect.h"
#include "game/player/hands/HapticsParameters.h"

// Small helpers of the menus' controls.

namespace qel {

class Image;
class Label;
class Selectable;
class Slider;
class Texture;

/// Sounds and pulses when the button beside it is selected or clicked, if it can be used.
class ButtonAudio final : public Component {
public:
    static void Describe(TypeBuilder<ButtonAudio>& type);

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Selected();
    void Clicked();

    SoundEffect _highlightEffectName;
    HapticsParameters _highlightHaptics;
    SoundEffect _selectEffectName;
    HapticsParameters _selectHaptics;
    Ref<Selectable> _button;
};

/// Once: where the stick would lead to a button that is switched off, it leads past it instead.
class ButtonNavigationPatcher final : public Component {
public:
    static void Describe(TypeBuilder<ButtonNavigationPatcher>& type);

    void OnFirstFrame() override;

private:
    bool _patchLeftNav = false;
    bool _patchRightNav = false;
};

/// Selects a control when the stick is pushed while nothing is selected.
class MenuStickController final : public Component {
public:
    static void Describe(TypeBuilder<MenuStickController>& type);

    void OnEnable() override;
    void OnFrame() override;

private:
    float deadzone = 0.5f;  ///< Of either axis.
    Ref<Selectable> defaultSelectable;
};

/// Cross-fades the image beside it from one sprite to the next.
class ImageShow final : public Component {
public:
    enum class State { In = 0, Idle = 1, Out = 2 };

    static void Describe(TypeBuilder<ImageShow>& type);

    static constexpr float _fadeTime = 0.25f;  ///< Seconds.

    State state() const { return _state; }

    void SetImage(std::shared_ptr<Texture> sprite);
    void FadeOut();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void SetAlpha(float alpha) const;

    State _state = State::Idle;
    std::shared_ptr<Texture> _nextSprite;
    std::shared_ptr<Texture> _sprite;
    Ref<Image> _image;
    bool _transitionTrigger = false;
    float _timer = 0;  ///< Seconds.
};

/// Shows a sprite on an image show while the control beside it is selected.
class HoverImageChange final : public Component {
public:
    static void Describe(TypeBuilder<HoverImageChange>& type);

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Selected();

    Ref<ImageShow> _imageShow;
    std::shared_ptr<Texture> _sprite;
    Ref<Selectable> _control;
};

/// Scales the colour of the image beside it by a curve over time.
class ImagePulse final : public Component {
public:
    static void Describe(TypeBuilder<ImagePulse>& type);

    void OnCreate() override;
    void OnFrame() override;

private:
    Curve m_curve;  ///< Over seconds.
    Ref<Image> m_targetImage;
    Colour m_initialColour;
    float m_internalTimer = 0;
};

/// Writes a slider's value on a label, as "0.00".
class SliderToTextLink final : public Component {
public:
    static void Describe(TypeBuilder<SliderToTextLink>& type);

    void RefreshText();

private:
    Ref<Label> targetText;
    Ref<Slider> targetSlider;
};

}
