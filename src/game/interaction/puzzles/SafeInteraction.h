#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/interaction/Interaction.h"

namespace qel {

class DRELK_BaseControllable;
class Renderer;

/// A keypad safe with one button. Once the player has found the code, each press enters its next digit.
/// Until then a press fails.
class SafeInteraction : public Component, public Interaction {
public:
    enum class State { Input, Failure, Success };

    static void Describe(TypeBuilder<SafeInteraction>& type);

    /// A link to the button that enters a digit onto the keypad.
    Ref<DRELK_BaseControllable> controllable;

    /// Only for five seconds: then it takes input again, without a word.
    bool isInteractionComplete() const override { return _state == State::Success; }
    /// Clears the display and the lamps, and leaves its state.
    void Reset() override;

    /// Does nothing in the first second after it is enabled or reset.
    void AddDigit(int digit);

    void Check() const override;
    void OnEnable() override { Reset(); }
    void OnFrame() override;

protected:
    virtual void MaxLimitReached();

private:
    static constexpr int kBlank = -1;
    static constexpr float kTimerOff = -1;

    int codeLength() const { return int(_displayObject.size()); }
    void Enter(int digit);
    void Fail();
    Routine HighlightKey(int digit);
    void ResetDisplay();
    void RedrawDisplay() const;

    /// The blank material used for digits on the display where no number has been entered.
    MaterialPtr _blankMaterial;
    /// An array of 10 materials for the 10 digits, 0 - 9, in order.
    std::vector<MaterialPtr> _digitMaterial;
    std::vector<Ref<Renderer>> _displayObject;  ///< One for each digit of the code.
    std::vector<Ref<Object>> _keypadObject;     ///< The highlights of the keys 0 to 9.
    /// Enter the correct code that is automatically entered on the keypad when discovered in game.
    std::string _correctCode;
    /// Enter the the name of a Game State flag which is used to determine whether the player has found the code.
    std::string _correctCodeFlagName;
    Ref<Object> _failureObject;
    std::vector<std::string> _failureDialogue;  ///< Dialogue blocks, one of which is queued after a failure.
    Ref<Object> _successObject;
    float _failureResetTime = 2;
    float _keypadHighlightTime = 0.3f;
    std::vector<MaterialPtr> _idleDisplay;  ///< One for each place of the display, flashed while it is idle.

    std::vector<int> _digitDisplay;
    State _state = State::Input;
    double _activeTime = 0;
    float _idleTimer = 0;
    float _resetTimer = kTimerOff;
    int _currentDigit = 0;
    bool _useCorrectCode = false;
    bool _flashState = false;
    bool _isSubscribed = false;
};

}
