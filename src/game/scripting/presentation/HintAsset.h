#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class HintBehaviour;

/// Opens and closes the level's hints, and switches them all on or off.
struct HintAsset final : TimelineAssetBase<HintBehaviour> {
    enum class SystemActionType { None, EnableSystem, DisableSystem };
    enum class ActionType { Open, Close };

    struct HintAction {
        static void Describe(TypeBuilder<HintAction>& type);

        ActionType _hintAction = ActionType::Open;
        std::string _hintName;
        SceneReference<Object> _audioSourceObject;  ///< Where the hint speaks. None: the dialogue's own source.
        Ref<Object> _audioSourceObjectRef;          ///< Resolved for one director.
    };

    static void Describe(TypeBuilder<HintAsset>& type);

    SystemActionType _systemAction = SystemActionType::None;
    std::vector<HintAction> _action;  ///< In order.
    bool _restoreOnExit = false;      ///< Leaving puts the hints and the switch back as they were.
};

class HintBehaviour final : public TimelineBehaviour<HintAsset> {
public:
    void OnJumped(double sourceTime, double targetTime) override;

private:
    void OnInitialize() override;
    void OnBehaviourEnter(const PlayableFrame&) override { Enter(); }
    void OnBehaviourUpdate(const PlayableFrame&) override;
    void OnBehaviourExit(const PlayableFrame&) override { Leave(); }

    void Enter();
    void Leave();
    void Restore();

    HintAsset::SystemActionType _systemAction = HintAsset::SystemActionType::None;
    std::vector<HintAsset::HintAction> _action;
    bool _restoreOnExit = false;

    bool _initialSystemEnable = false;
    std::vector<bool> _initialHintOpen;
    bool _entered = false;
    bool _jumpedIn = false;  ///< A jump landed inside the clip, which enters it anew.
};

}
