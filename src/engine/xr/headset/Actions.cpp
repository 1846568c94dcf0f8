/*
 * Turns several kinds of controller into one ControllerInput per hand by way of OpenXR's actions.
 * Constant tables pair actions with input paths, and the constructor makes the actions, suggests
 * the bindings and then attaches the set, since OpenXR takes no more suggestions after that. From
 * then on Poll syncs the set once per call and reads poses, buttons and the controller's kind,
 * while Vibrate drives the motors separately. The enum Id ties the parts together, as it indexes
 * both the definitions and the handles made from them.
 */
#include "engine/xr/headset/Actions.h"

#include <fmt/core.h>

namespace qel::openxr {
namespace {

using enum Actions::Id;

// The name is an identifier, for which OpenXR allows just lower-case letters, digits and a few
// signs, while the label is free text.
struct Definition {
    const char* name;
    const char* label;  ///< For the runtime's own screen of bindings.
    XrActionType type;
};

// Indexed by Id, so the rows must stay in the order of that enum. A row left out would still
// compile, shift those after it and leave a null name at the end for CreateActions to read.
constexpr Definition kDefinitions[kCount] = {
    {"palm", "Hand", XR_ACTION_TYPE_POSE_INPUT},
    {"aim", "Pointer", XR_ACTION_TYPE_POSE_INPUT},
    {"haptic", "Vibration", XR_ACTION_TYPE_VIBRATION_OUTPUT},
    {"trigger", "Trigger", XR_ACTION_TYPE_FLOAT_INPUT},
    {"grip", "Grip", XR_ACTION_TYPE_FLOAT_INPUT},
    {"stick", "Stick", XR_ACTION_TYPE_VECTOR2F_INPUT},
    {"stick_click", "Stick click", XR_ACTION_TYPE_BOOLEAN_INPUT},
    {"one_click", "Button one", XR_ACTION_TYPE_BOOLEAN_INPUT},
    {"two_click", "Button two", XR_ACTION_TYPE_BOOLEAN_INPUT},
    {"menu_click", "Menu", XR_ACTION_TYPE_BOOLEAN_INPUT},
    {"trigger_touch", "Trigger touch", XR_ACTION_TYPE_BOOLEAN_INPUT},
    {"stick_touch", "Stick touch", XR_ACTION_TYPE_BOOLEAN_INPUT},
    {"one_touch", "Button one touch", XR_ACTION_TYPE_BOOLEAN_INPUT},
    {"two_touch", "Button two touch", XR_ACTION_TYPE_BOOLEAN_INPUT},
};

struct Binding {
    Actions::Id action;
    const char* path;
    // Empty means both hands, so that one row becomes two suggestions.
    std::optional<Hand> only;
};

// SuggestBindings adds these to each profile it suggests, so the other tables need not repeat
// them.
constexpr Binding kCommon[] = {{Palm, "input/grip/pose"}, {Aim, "input/aim/pose"}, {Haptic, "output/haptic"}};

// Shared by the Touch and Index profiles, whose face buttons differ and so come from their own
// tables.
constexpr Binding kWithThumbstick[] = {
    {Trigger, "input/trigger/value"}, {TriggerTouch, "input/trigger/touch"},  {Grip, "input/squeeze/value"},
    {Stick, "input/thumbstick"},      {StickClick, "input/thumbstick/click"}, {StickTouch, "input/thumbstick/touch"},
};

// Buttons one and two are X and Y on the left but A and B on the right, so each row names its
// hand. Otherwise /user/hand/right/input/x/click would be suggested too, a path that the profile
// lacks, and the runtime would refuse the whole list.
constexpr Binding kTouch[] = {
    {OneClick, "input/x/click", Hand::Left},     {OneTouch, "input/x/touch", Hand::Left},
    {TwoClick, "input/y/click", Hand::Left},     {TwoTouch, "input/y/touch", Hand::Left},
    {MenuClick, "input/menu/click", Hand::Left}, {OneClick, "input/a/click", Hand::Right},
    {OneTouch, "input/a/touch", Hand::Right},    {TwoClick, "input/b/click", Hand::Right},
    {TwoTouch, "input/b/touch", Hand::Right},
};

/// It has no menu button that a game may use, so a firm press of its pad stands for one.
constexpr Binding kIndex[] = {
    {OneClick, "input/a/click"},
    {OneTouch, "input/a/touch"},
    {TwoClick, "input/b/click"},
    {TwoTouch, "input/b/touch"},
    {MenuClick, "input/trackpad/force", Hand::Left},
};

/// Its one button is the menu on the left, and button two on the right.
constexpr Binding kViveWand[] = {
    {Trigger, "input/trigger/value"},
    {Grip, "input/squeeze/click"},
    {Stick, "input/trackpad"},
    {StickClick, "input/trackpad/click"},
    {StickTouch, "input/trackpad/touch"},
    {MenuClick, "input/menu/click", Hand::Left},
    {TwoClick, "input/menu/click", Hand::Right},
};

// The squeeze is a click here although Grip is a float: OpenXR turns a boolean source into 0 or 1.
// Touches of the trigger and of buttons one and two have no row, so they read as false.
constexpr Binding kViveWithThumbstick[] = {
    {Trigger, "input/trigger/value"},
    {Grip, "input/squeeze/click"},
    {Stick, "input/thumbstick"},
    {StickClick, "input/thumbstick/click"},
    {StickTouch, "input/thumbstick/touch"},
    {OneClick, "input/x/click", Hand::Left},
    {TwoClick, "input/y/click", Hand::Left},
    {MenuClick, "input/menu/click", Hand::Left},
    {OneClick, "input/a/click", Hand::Right},
    {TwoClick, "input/b/click", Hand::Right},
};

/// Its one button both grabs and uses.
constexpr Binding kSimple[] = {
    {Trigger, "input/select/click"},
    {Grip, "input/select/click"},
    {MenuClick, "input/menu/click", Hand::Left},
    {TwoClick, "input/menu/click", Hand::Right},
};

struct Profile {
    ControllerModel model;
    const char* path;
    std::span<const Binding> own;
    std::span<const Binding> shared;
    const char* extension = nullptr;  ///< That the runtime must have for it.
};

// The profiles without an extension belong to OpenXR's core. The other two are left out where the
// runtime does not offer theirs, as it would refuse their paths.
constexpr Profile kProfiles[] = {
    {ControllerModel::Touch, "/interaction_profiles/oculus/touch_controller", kTouch, kWithThumbstick},
    {ControllerModel::Index, "/interaction_profiles/valve/index_controller", kIndex, kWithThumbstick},
    {ControllerModel::ViveWand, "/interaction_profiles/htc/vive_controller", kViveWand},
    {ControllerModel::ViveCosmos,
     "/interaction_profiles/htc/vive_cosmos_controller",
     {},
     kViveWithThumbstick,
     Runtime::kCosmosExtension},
    {ControllerModel::ViveWave,
     "/interaction_profiles/htc/vive_focus3_controller",
     {},
     kViveWithThumbstick,
     Runtime::kWaveExtension},
    {ControllerModel::Simple, "/interaction_profiles/khr/simple_controller", kSimple},
};

constexpr PerHand<const char*> kHandPaths{"/user/hand/left", "/user/hand/right"};

}

// The spaces need the actions and hand paths that CreateActions leaves behind. Attaching freezes
// the set and can be done once per session, so another binding or action has to be in place before
// the last step here.
Actions::Actions(const Session& session) : _session(session)
{
    CreateActions();
    SuggestBindings();
    for (const Hand hand : kHands) {
        _palms[hand] = CreateSpace(Palm, hand);
        _aims[hand] = CreateSpace(Aim, hand);
    }
    const XrActionSet set = _set.get();
    const XrSessionActionSetsAttachInfo info{XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO, nullptr, 1, &set};
    Require(xrAttachSessionActionSets(session.handle(), &info), "attach the actions");
}

void Actions::CreateActions()
{
    const Runtime& runtime = _session.runtime();
    const XrActionSetCreateInfo setInfo{XR_TYPE_ACTION_SET_CREATE_INFO, nullptr, "hands", "Hands"};
    XrActionSet set = XR_NULL_HANDLE;
    Require(xrCreateActionSet(runtime.instance(), &setInfo, &set), "create the action set");
    // Owned from here on, so a throw further down still destroys the set and the actions in it.
    _set.reset(set);

    _hands = {runtime.Path(kHandPaths.left), runtime.Path(kHandPaths.right)};
    const XrPath hands[] = {_hands.left, _hands.right};
    for (int id = 0; id < kCount; ++id) {
        // Naming both hands as subaction paths lets a single action be read, located or shaken for
        // one hand later. The name and label arrays start out zeroed, so the copies below need no
        // terminator of their own while the text is shorter than the array.
        XrActionCreateInfo info{XR_TYPE_ACTION_CREATE_INFO, nullptr, "", kDefinitions[id].type, 2, hands};
        std::ranges::copy(std::string_view(kDefinitions[id].name), info.actionName);
        std::ranges::copy(std::string_view(kDefinitions[id].label), info.localizedActionName);
        Require(xrCreateAction(set, &info, &_actions[id]), "create an action");
    }
}

// Hands the runtime a separate list for each profile. Touch, for example, gets 27 suggestions: 3
// common and 6 shared rows for two hands make 18, and its own 9 rows name one hand each.
void Actions::SuggestBindings()
{
    const Runtime& runtime = _session.runtime();
    for (const Profile& profile : kProfiles) {
        if (profile.extension && !runtime.Offers(profile.extension))
            continue;

        std::vector<XrActionSuggestedBinding> suggested;
        // Through value_or a row without a hand matches either one, and a row with a hand passes
        // once. Joining the hand's path and the row's gives, say, /user/hand/left/input/x/click.
        for (const auto bindings : {std::span<const Binding>(kCommon), profile.shared, profile.own})
            for (const Binding& binding : bindings)
                for (const Hand hand : kHands)
                    if (binding.only.value_or(hand) == hand)
                        suggested.push_back({_actions[binding.action],
                                             runtime.Path(fmt::format("{}/{}", kHandPaths[hand], binding.path))});

        const XrPath path = runtime.Path(profile.path);
        const XrInteractionProfileSuggestedBinding info{XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING, nullptr, path,
                                                        uint32_t(suggested.size()), suggested.data()};
        Require(xrSuggestInteractionProfileBindings(runtime.instance(), &info), fmt::format("bind {}", profile.path));
        // Kept as a path, which is a plain number within this instance, so ReadModel can compare
        // without any text.
        _models.emplace_back(path, profile.model);
    }
}

// The space follows the hand's pose with no offset. It is returned as a bare handle because it is
// a child of the session, and OpenXR destroys it along with that.
XrSpace Actions::CreateSpace(Id pose, Hand hand) const
{
    const XrActionSpaceCreateInfo info{XR_TYPE_ACTION_SPACE_CREATE_INFO, nullptr, _actions[pose], _hands[hand],
                                       kIdentity};
    XrSpace space = XR_NULL_HANDLE;
    Require(xrCreateActionSpace(_session.handle(), &info, &space), "create a hand's space");
    return space;
}

// The sync must come first, as the reads below give the state of the latest one. Without focus it
// still counts as a success, but the actions turn inactive and so read as at rest.
void Actions::Poll(RigState& state) const
{
    const XrActiveActionSet active{_set.get(), XR_NULL_PATH};
    const XrActionsSyncInfo info{XR_TYPE_ACTIONS_SYNC_INFO, nullptr, 1, &active};
    Require(xrSyncActions(_session.handle(), &info), "read the controllers");

    for (const Hand hand : kHands) {
        ReadPose(hand, state.hands[hand]);
        // Assigns just the ControllerInput base, so the pose that ReadPose has put into the same
        // object stays.
        static_cast<ControllerInput&>(state.hands[hand]) = ReadInput(hand);

        // Controllers that fall asleep are still the same kind.
        if (const ControllerModel model = ReadModel(hand); model != ControllerModel::None)
            state.controllerModel = model;
    }
}

// OpenXR counts in nanoseconds, so 0.25 seconds becomes 250000000. A length of zero or less asks
// for the shortest pulse there is, and a strength of zero or less stops the motor whatever the
// length.
void Actions::Vibrate(Hand hand, float strength, float seconds) const
{
    const XrHapticActionInfo info{XR_TYPE_HAPTIC_ACTION_INFO, nullptr, _actions[Haptic], _hands[hand]};
    const XrDuration duration = seconds > 0 ? XrDuration(seconds * 1e9) : XR_MIN_HAPTIC_DURATION;
    const XrHapticVibration pulse{XR_TYPE_HAPTIC_VIBRATION, nullptr, duration, XR_FREQUENCY_UNSPECIFIED, strength};
    const auto* feedback = reinterpret_cast<const XrHapticBaseHeader*>(&pulse);
    Require(strength > 0 ? xrApplyHapticFeedback(_session.handle(), &info, feedback)
                         : xrStopHapticFeedback(_session.handle(), &info),
            "shake a controller");
}

void Actions::ReadPose(Hand hand, DeviceState& device) const
{
    // Position and linear velocity come from the palm, rotation and turning speed from the aim.
    // The copy is taken before either is located, so both move on from the same last state.
    // Locating them one after the other in device would make the second start from the first one's
    // result.
    DeviceState aim = device;
    _session.Locate(_aims[hand], aim);
    _session.Locate(_palms[hand], device);
    device.pose.rotation = aim.pose.rotation;
    device.angularVelocity = aim.angularVelocity;
}

// One body serves the boolean, float and vector getters, and its return type follows currentState.
// The type must be set in the State that the runtime fills, while the blank one for an inactive
// action never reaches the runtime and gives false, 0 or a centred stick.
template <class State>
auto Actions::Read(XrResult (*get)(XrSession, const XrActionStateGetInfo*, State*), XrStructureType type, Id id,
                   Hand hand) const
{
    const XrActionStateGetInfo info{XR_TYPE_ACTION_STATE_GET_INFO, nullptr, _actions[id], _hands[hand]};
    State state{type};
    Require(get(_session.handle(), &info, &state), "read a button");
    return (state.isActive ? state : State{}).currentState;
}

ControllerInput Actions::ReadInput(Hand hand) const
{
    const auto isOn = [&](Id id) { return Read(xrGetActionStateBoolean, XR_TYPE_ACTION_STATE_BOOLEAN, id, hand) != 0; };
    const XrVector2f stick = Read(xrGetActionStateVector2f, XR_TYPE_ACTION_STATE_VECTOR2F, Stick, hand);

    // Built afresh each time, so no button from an earlier frame can linger.
    ControllerInput input;
    input.trigger = Read(xrGetActionStateFloat, XR_TYPE_ACTION_STATE_FLOAT, Trigger, hand);
    input.grip = Read(xrGetActionStateFloat, XR_TYPE_ACTION_STATE_FLOAT, Grip, hand);
    input.stick = {stick.x, stick.y};
    input.pressed.Set(ControllerButton::Stick, isOn(StickClick));
    input.pressed.Set(ControllerButton::One, isOn(OneClick));
    input.pressed.Set(ControllerButton::Two, isOn(TwoClick));
    input.pressed.Set(ControllerButton::Menu, isOn(MenuClick));
    input.touched.Set(ControllerButton::Trigger, isOn(TriggerTouch));
    input.touched.Set(ControllerButton::Stick, isOn(StickTouch));
    input.touched.Set(ControllerButton::One, isOn(OneTouch));
    input.touched.Set(ControllerButton::Two, isOn(TwoTouch));
    return input;
}

ControllerModel Actions::ReadModel(Hand hand) const
{
    // While no profile is active for the hand the runtime reports a null path. That matches no
    // entry and ends as None, which Poll ignores.
    XrInteractionProfileState current{XR_TYPE_INTERACTION_PROFILE_STATE};
    Require(xrGetCurrentInteractionProfile(_session.handle(), _hands[hand], &current), "recognise a controller");
    for (const auto& [path, model] : _models)
        if (path == current.interactionProfile)
            return model;
    return ControllerModel::None;
}

}
