/*
 * Keeps track of the one rig that counts as loaded and answers static questions about the player
 * through it. OnEnable makes a rig the loaded one, puts the hand objects at their controllers and
 * wakes the components that follow the set-up. OnDisable of the loaded rig clears it and puts
 * those components to sleep. The finders go through loaded(), so they give null or an empty result
 * without a rig. The loaded rig and the list of followers are shared by all rigs.
 */
#include "toolkit/rig/PlayerRig.h"

#include "toolkit/rig/PlayerObject.h"

namespace qel {

PerRun<std::vector<PlayerRig::Follower>> PlayerRig::_followers;

void PlayerRig::Side::Describe(TypeBuilder<Side>& type)
{
    type.Field("controller", &Side::controller).Field("handObject", &Side::handObject);
}

void PlayerRig::Describe(TypeBuilder<PlayerRig>& type)
{
    type.Field("playArea", &PlayerRig::_playArea)
        .Field("headset", &PlayerRig::_headset)
        .Field("left", &PlayerRig::_left)
        .Field("right", &PlayerRig::_right);
}

std::string_view PlayerRig::setupName()
{
    return loaded() ? Rig::Get().setUpName() : std::string_view();
}

ControllerType PlayerRig::controllerType()
{
    // Without a rig the model counts as None, which gives Undefined. A Touch is TouchOnPc under
    // the PC set-up and TouchOnStandalone under another.
    switch (loaded() ? Rig::Get().controllerModel() : ControllerModel::None) {
    case ControllerModel::None: return ControllerType::Undefined;
    case ControllerModel::ViveWand: return ControllerType::ViveWand;
    case ControllerModel::ViveCosmos: return ControllerType::ViveCosmos;
    case ControllerModel::ViveWave: return ControllerType::ViveWave;
    case ControllerModel::Desk: return ControllerType::Desk;
    case ControllerModel::Touch:
        return setupName() == kPcSetUp ? ControllerType::TouchOnPc : ControllerType::TouchOnStandalone;
    default: return ControllerType::Custom;
    }
}

Transform* PlayerRig::playArea()
{
    return loaded() ? loaded()->_playArea.get() : nullptr;
}

Transform* PlayerRig::headset()
{
    return loaded() ? loaded()->_headset.get() : nullptr;
}

Transform* PlayerRig::controller(Hand hand)
{
    return loaded() ? loaded()->side(hand).controller.get() : nullptr;
}

Object* PlayerRig::handObject(Hand hand)
{
    return loaded() ? loaded()->side(hand).handObject.get() : nullptr;
}

void PlayerRig::setHandObject(Hand hand, Object* object)
{
    if (loaded())
        loaded()->side(hand).handObject = object;
}

void PlayerRig::SetUpControllers()
{
    for (const Hand hand : kHands) {
        if (Object* object = handObject(hand); object && controller(hand)) {
            object->transform().SetParent(controller(hand), Keep::LocalPose);
            object->transform().setLocalPose({});
        }
    }
}

std::optional<Hand> PlayerRig::HandOf(const Transform& transform)
{
    for (const Hand hand : kHands)
        if (controller(hand) && transform.IsChildOf(*controller(hand)))
            return hand;
    return std::nullopt;
}

void PlayerRig::SwitchWithSetup(Component& component)
{
    // Dropping an earlier entry first keeps a component listed once, however often it is passed
    // in.
    StopSwitchingWithSetup(component);
    _followers->push_back({component});
    if (!loaded())
        SwitchFollowers();
}

void PlayerRig::StopSwitchingWithSetup(Component& component)
{
    std::erase_if(*_followers,
                  [&](const Follower& follower) { return !follower.component || follower.component == &component; });
}

// The direction comes from loaded(), so a caller must set or clear that first. A second call in
// the same state leaves followers that were already switched as they are.
void PlayerRig::SwitchFollowers()
{
    // Only those that were switched off here are switched on again. Their hooks may change the list.
    std::vector<Ref<Component>> switched;
    for (Follower& follower : *_followers) {
        if (follower.component && (loaded() ? follower.suspended : follower.component->isEnabled())) {
            follower.suspended = !loaded();
            switched.push_back(follower.component);
        }
    }
    for (const Ref<Component>& component : switched)
        component->setEnabled(loaded() != nullptr);
}

void PlayerRig::OnEnable()
{
    // A rig that lacks one of these does not become the loaded one, so its later OnDisable has
    // nothing to undo.
    if (!_playArea || !_headset || !_left.controller || !_right.controller)
        return Log::Error(*this, "A rig needs a play area, a headset and both controllers");

    *_loaded = this;
    // From here on loaded() must point to this rig, since controller(), SetUpControllers and
    // SwitchFollowers all read it.
    PlayerObject::Mark(_playArea->object(), PlayerObject::Kind::PlayArea);
    PlayerObject::Mark(_headset->object(), PlayerObject::Kind::Headset);
    for (const Hand hand : kHands)
        PlayerObject::Mark(controller(hand)->object(), PlayerObject::Kind::Controller);
    SetUpControllers();
    SwitchFollowers();
}

void PlayerRig::OnFrame()
{
    for (const Hand hand : kHands)
        if (const Ref<Transform>& tracked = side(hand).controller)
            tracked->object().SetActive(Rig::Get().controller(hand).isTracked);
}

void PlayerRig::OnDisable()
{
    // If another rig has been enabled since, that one is loaded and must stay so.
    if (loaded() == this) {
        *_loaded = nullptr;
        SwitchFollowers();
    }
}

}
