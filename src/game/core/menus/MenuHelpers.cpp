/*
 * Small components that make menu controls respond: with sound and haptics, with changing
 * pictures, with a starting selection for the stick, or with a value as text. Some hook a
 * control's events on the first frame, others work on every frame. `HoverImageChange` only hands
 * its sprite to an `ImageShow`, which does the fading in a state machine of its own.
 */
#include "game/core/menus/MenuHelpers.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/xr/Rig.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void ButtonAudio::Describe(TypeBuilder<ButtonAudio>& type)
{
    using T = ButtonAudio;
    type.Field("_highlightEffectName", &T::_highlightEffectName)
        .Field("_highlightHaptics", &T::_highlightHaptics)
        .Field("_selectEffectName", &T::_selectEffectName)
        .Field("_selectHaptics", &T::_selectHaptics);
}

void ButtonAudio::OnFirstFrame()
{
    _button = GetComponent<Selectable>();
    if (!_button)
        return Log::Error("{0} has no button to sound", name());
    _button->selected.Add(this, &ButtonAudio::Selected);
    // Any selectable control can be selected, but only a `Button` has a click to hook, so a
    // slider, say, gets the highlight effects alone.
    if (auto* button = dynamic_cast<Button*>(_button.get()))
        button->clicked.Add(this, &ButtonAudio::Clicked);
}

void ButtonAudio::OnDestroy()
{
    if (_button)
        _button->selected.RemoveAll(this);
}

void ButtonAudio::Selected()
{
    if (!_button || !_button->isInteractable())
        return;
    _highlightEffectName.Play(transform());
    _highlightHaptics.Play(object(), 0);
}

void ButtonAudio::Clicked()
{
    if (!_button || !_button->isInteractable())
        return;
    _selectEffectName.Play(transform());
    _selectHaptics.Play(object(), 0);
}

void ButtonNavigationPatcher::Describe(TypeBuilder<ButtonNavigationPatcher>& type)
{
    type.Field("_patchLeftNav", &ButtonNavigationPatcher::_patchLeftNav)
        .Field("_patchRightNav", &ButtonNavigationPatcher::_patchRightNav);
}

void ButtonNavigationPatcher::OnFirstFrame()
{
    setEnabled(false);
    auto* button = GetComponent<Selectable>();
    if (!button)
        return;

    // A reference, so the changes below go straight into the button's own links.
    Selectable::Navigation& links = button->navigation;
    // With A, B and C in a column and B switched off, C's link up becomes B's link up, which is A.
    // If asked to, C also takes over B's link to the left; the link down does the same with the
    // right.
    if (const Selectable* up = links.up.get(); up && !up->object().isActiveInHierarchy()) {
        if (_patchLeftNav)
            links.left = up->navigation.left;
        links.up = up->navigation.up;
    }
    if (const Selectable* down = links.down.get(); down && !down->object().isActiveInHierarchy()) {
        if (_patchRightNav)
            links.right = down->navigation.right;
        links.down = down->navigation.down;
    }
}

void MenuStickController::Describe(TypeBuilder<MenuStickController>& type)
{
    type.Field("deadzone", &MenuStickController::deadzone)
        .Field("defaultSelectable", &MenuStickController::defaultSelectable);
}

void MenuStickController::OnEnable()
{
    // With the selection cleared, the first push of the stick in `OnFrame` picks the default
    // control.
    Interface::Get().setSelection(nullptr);
}

void MenuStickController::OnFrame()
{
    const Vec2 axes = Rig::Get().navigationAxes();
    // Each axis is tested by itself: at a dead zone of 0.5 a push of (0.4, 0.4) does not count,
    // while (0.6, 0) does.
    const bool pushed = std::abs(axes.x) > deadzone || std::abs(axes.y) > deadzone;
    if (pushed && !Interface::Get().selection() && PlayerRig::controllerType() != ControllerType::ViveWand &&
        defaultSelectable)
        defaultSelectable->Select();
}

void ImageShow::Describe(TypeBuilder<ImageShow>& type)
{
    type.Field("_sprite", &ImageShow::_sprite).Field("_nextSprite", &ImageShow::_nextSprite);
}

void ImageShow::OnFirstFrame()
{
    _image = GetComponent<Image>();
}

// Only notes the request, which `OnFrame` carries out. A second call before the swap replaces the
// first sprite, which is then never shown.
void ImageShow::SetImage(std::shared_ptr<Texture> sprite)
{
    _nextSprite = std::move(sprite);
    _transitionTrigger = true;
}

void ImageShow::FadeOut()
{
    _state = State::Out;
    _timer = 0;
}

void ImageShow::SetAlpha(float alpha) const
{
    // Writes the whole colour, so a tint that the image had turns to white.
    if (_image)
        _image->colour = {1, 1, 1, alpha};
}

void ImageShow::OnFrame()
{
    _timer += Time::delta();
    // Progress of the fade: 0.1 seconds of 0.25 give 0.4. It grows past 1 in states that last
    // longer, hence the limits below.
    const float t = _timer / _fadeTime;
    switch (_state) {
    case State::In:
        SetAlpha(std::min(t, 1.f));
        if (t >= 1) {
            _timer = 0;
            _state = State::Idle;
        }
        break;
    case State::Idle:
        if (!_transitionTrigger)
            break;
        _timer = 0;
        if (_sprite) {
            // The trigger stays set, as the fade out needs it to tell that a new sprite follows.
            _state = State::Out;
            break;
        }
        // Nothing shows yet, so there is nothing to fade out.
        _sprite = std::exchange(_nextSprite, nullptr);
        if (_image)
            _image->sprite = _sprite;
        _transitionTrigger = false;
        _state = State::In;
        break;
    case State::Out:
        SetAlpha(1 - std::min(t, 1.f));
        // Without a request the image rests here at zero alpha, as after `FadeOut`. The timer has
        // run out by then, so a later `SetImage` swaps the sprite on the next frame.
        if (t >= 1 && _transitionTrigger) {
            _sprite = std::exchange(_nextSprite, nullptr);
            if (_image)
                _image->sprite = _sprite;
            _transitionTrigger = false;
            // An empty sprite is not faded in; the state stays `Out` until another is set.
            if (_sprite) {
                _timer = 0;
                _state = State::In;
            }
        }
        break;
    }
}

void HoverImageChange::Describe(TypeBuilder<HoverImageChange>& type)
{
    type.Field("_imageShow", &HoverImageChange::_imageShow).Field("_sprite", &HoverImageChange::_sprite);
}

void HoverImageChange::OnFirstFrame()
{
    _control = GetComponent<Selectable>();
    if (_control)
        _control->selected.Add(this, &HoverImageChange::Selected);
}

void HoverImageChange::OnDestroy()
{
    if (_control)
        _control->selected.RemoveAll(this);
}

// Leaving the control is not hooked, so the sprite stays until something else changes the image
// show.
void HoverImageChange::Selected()
{
    if (_imageShow)
        _imageShow->SetImage(_sprite);
}

void ImagePulse::Describe(TypeBuilder<ImagePulse>& type)
{
    type.Field("m_curve", &ImagePulse::m_curve);
}

void ImagePulse::OnCreate()
{
    m_targetImage = GetComponent<Image>();
    // Kept so that each frame scales the original colour: a curve at 0.5 gives half of it on every
    // frame, not a quarter on the second.
    if (m_targetImage)
        m_initialColour = m_targetImage->colour;
    m_internalTimer = 0;
}

void ImagePulse::OnFrame()
{
    // The time runs on without wrapping, so a pulse that repeats needs a curve that does.
    m_internalTimer += Time::delta();
    if (m_targetImage)
        m_targetImage->colour = m_initialColour * m_curve.Evaluate(m_internalTimer);
}

void SliderToTextLink::Describe(TypeBuilder<SliderToTextLink>& type)
{
    type.Field("targetText", &SliderToTextLink::targetText)
        .Field("targetSlider", &SliderToTextLink::targetSlider)
        .Operation("RefreshText", &SliderToTextLink::RefreshText);
}

// Nothing in this class calls it on a change of the slider; it is offered as an operation for
// others to invoke. A value of 0.456 is written as "0.46".
void SliderToTextLink::RefreshText()
{
    if (targetText && targetSlider)
        targetText->setText(fmt::format("{:.2f}", targetSlider->value()));
}

}
