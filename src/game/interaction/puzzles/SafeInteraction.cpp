/*
 * Runs a keypad that types its own code: each press of the linked control enters the next digit of
 * the stored code, or fails while a game flag is unset. Presses arrive through MaxLimitReached,
 * and AddDigit decides whether they lead to Enter or Fail. Both of those start the one reset
 * timer, which OnFrame counts down until the safe takes input again. Reset must run before the
 * first redraw, since it gives the digit list its size; OnEnable sees to that.
 */
#include "game/interaction/puzzles/SafeInteraction.h"

#include "engine/render/Renderer.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "game/core/state/GameState.h"
#include "game/text/dialogue/DialogueSystem.h"
#include "toolkit/controllables/DRELK_BaseControllable.h"

namespace qel {

namespace {

constexpr int kDigitCount = 10;
constexpr float kDeafSeconds = 1;
constexpr float kFlashSeconds = 1;
constexpr float kInputTimeout = 5;

/// Empty where the list has nothing.
template <class T>
T At(const std::vector<T>& list, int index)
{
    // A negative index becomes a huge size_t and so fails the test too. That is how kBlank, -1,
    // yields a null material, which RedrawDisplay replaces with the blank one.
    return size_t(index) < list.size() ? list[index] : T();
}

void Show(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

}

void SafeInteraction::Describe(TypeBuilder<SafeInteraction>& type)
{
    using T = SafeInteraction;
    type.Field("controllable", &T::controllable)
        .Field("_blankMaterial", &T::_blankMaterial)
        .Field("_digitMaterial", &T::_digitMaterial)
        .Field("_displayObject", &T::_displayObject)
        .Field("_keypadObject", &T::_keypadObject)
        .Field("_correctCode", &T::_correctCode)
        .Field("_correctCodeFlagName", &T::_correctCodeFlagName)
        .Field("_failureObject", &T::_failureObject)
        .Field("_failureDialogue", &T::_failureDialogue)
        .Field("_successObject", &T::_successObject)
        .Field("_failureResetTime", &T::_failureResetTime)
        .Field("_keypadHighlightTime", &T::_keypadHighlightTime)
        .Field("_idleDisplay", &T::_idleDisplay)
        .Operation("AddDigit", &T::AddDigit)
        .Operation("Reset", &T::Reset);
}

void SafeInteraction::Check() const
{
    // A longer code is allowed, but only its first digits count: with four display places,
    // "123456" is complete after 1, 2, 3 and 4.
    if (std::ssize(_correctCode) < codeLength() || _correctCode.find_first_not_of("0123456789") != std::string::npos)
        throw ContentError(fmt::format("the code \"{}\" must be {} or more digits", _correctCode, codeLength()));
    if (_digitMaterial.size() != kDigitCount || _keypadObject.size() != kDigitCount)
        throw ContentError("_digitMaterial and _keypadObject must each have one entry for each of the ten digits");
}

void SafeInteraction::Reset()
{
    if (!controllable)
        controllable = GetComponent<DRELK_BaseControllable>();
    // Reset runs on each enable, so _isSubscribed prevents a second handler, which would enter two
    // digits for one press. Without a control it stays false, and a later Reset tries again.
    if (controllable && !std::exchange(_isSubscribed, true))
        controllable->maxLimitReached.Add(this, &SafeInteraction::MaxLimitReached);

    _activeTime = Time::now();
    Show(_successObject, false);
    Show(_failureObject, false);
    for (const Ref<Object>& key : _keypadObject)
        Show(key, false);
    ResetDisplay();
}

void SafeInteraction::MaxLimitReached()
{
    // The character is turned into a number: with "407" and one digit entered, '0' - '0' gives 0.
    if (_state == State::Input && _currentDigit != codeLength())
        AddDigit(_currentDigit < std::ssize(_correctCode) ? _correctCode[_currentDigit] - '0' : kBlank);
}

void SafeInteraction::AddDigit(int digit)
{
    if (Time::now() - _activeTime < kDeafSeconds)
        return;
    // Tested before the digit, so until the code is known even an invalid digit counts as a
    // failure.
    if (!_useCorrectCode)
        Fail();
    else if (digit < 0 || digit >= kDigitCount)
        Log::Error(*this, "The safe has no digit for place {} of its code", _currentDigit + 1);
    else if (_currentDigit < std::ssize(_digitDisplay))
        Enter(digit);
}

void SafeInteraction::Enter(int digit)
{
    _digitDisplay[_currentDigit++] = digit;
    StartRoutine(HighlightKey(digit));
    RedrawDisplay();
    // Each digit starts the five seconds again. A half-entered code is cleared when they run out,
    // and after the last digit they are how long the success lasts.
    _resetTimer = kInputTimeout;

    if (_currentDigit == codeLength()) {
        _state = State::Success;
        Show(_successObject, true);
        onInteractionComplete.Raise(this, *this);
    }
}

void SafeInteraction::Fail()
{
    _state = State::Failure;
    Show(_failureObject, true);
    if (DialogueSystem* dialogue = DialogueSystem::instance(); dialogue && !_failureDialogue.empty())
        dialogue->PlayQueued(_failureDialogue[Random::Range(0, int(_failureDialogue.size()))], nullptr, nullptr);
    _resetTimer = _failureResetTime;
}

Routine SafeInteraction::HighlightKey(int digit)
{
    Show(At(_keypadObject, digit), true);
    co_await Seconds(_keypadHighlightTime);
    Show(At(_keypadObject, digit), false);
}

void SafeInteraction::ResetDisplay()
{
    _digitDisplay.assign(_displayObject.size(), kBlank);
    _currentDigit = 0;
    RedrawDisplay();
}

void SafeInteraction::RedrawDisplay() const
{
    const bool showsIdlePattern = _state == State::Input && _currentDigit == 0 && _flashState;
    for (int place = 0; place < codeLength(); ++place) {
        const MaterialPtr material =
            showsIdlePattern ? At(_idleDisplay, place) : At(_digitMaterial, _digitDisplay[place]);
        if (_displayObject[place])
            _displayObject[place]->setSharedMaterial(material ? material : _blankMaterial);
    }
}

void SafeInteraction::OnFrame()
{
    _idleTimer += Time::delta();
    if (_idleTimer >= kFlashSeconds) {
        _idleTimer = 0;
        _flashState = !_flashState;
        RedrawDisplay();
    }

    const GameState* state = GameState::instance();
    // A change of the flag either way discards the digits entered so far.
    if (const bool knowsCode = state && state->Get(_correctCodeFlagName, false).flag(); knowsCode != _useCorrectCode) {
        ResetDisplay();
        _useCorrectCode = knowsCode;
    }

    if (_resetTimer == kTimerOff)
        return;
    _resetTimer -= Time::delta();
    if (_resetTimer <= 0) {
        _resetTimer = kTimerOff;
        Show(_failureObject, false);
        // The redraw still sees the old state, so after a failure or a success the places go blank
        // until a flash turns the idle pattern on.
        ResetDisplay();
        _state = State::Input;
    }
}

}
