#pragma once

#include "engine/xr/RigState.h"
#include "engine/xr/desktop/DeskInput.h"
#include "engine/xr/desktop/Sight.h"

namespace qel {

/// A hand that is worked with a mouse. It hovers by whatever handy thing the crosshair is on, and makes a whole move of
/// a click: it reaches, waits for the touch to be felt, and only then closes. It knows nothing of what the game makes
/// of that.
class DeskHand {
public:
    explicit DeskHand(Hand side);

    /// A frame as the active hand. `view` looks along the crosshair. `given` is what the game has put in the hand, if
    /// it holds anything that it did not take itself: it neither hovers nor reaches with that, but aims it and uses it.
    void Work(const Pose& view, const Sight& sight, const DeskInput& input, float seconds,
              const std::optional<Carried>& given = {});

    /// A frame as the other one, which keeps its hold and stays where it was left.
    void Wait(const Pose& view, float seconds);

    /// Takes over from the other hand without moving what it holds.
    void Resume(const Pose& view);

    /// What it holds can go only one way until the next frame: see Rig::Guide. The wheel then moves the hand that
    /// way, as far as the thing can go. In the space of the play area.
    void Guide(const HeldWay& way) { _guide = way; }

    /// Where it is putting what it holds would take that only turned otherwise: see Rig::Refuse. It keeps hold.
    void Refuse() { _refused = true; }

    /// x rolls it and y tilts it, until it next lets go.
    void TurnWrist(Vec2 degrees);
    Vec2 wrist() const { return _wrist; }
    void LetGo();

    /// In the space of the play area.
    Pose pose() const { return _view * _local; }
    bool isGripping() const { return _step >= Step::Dragging && _step <= Step::Throwing; }
    bool isPullingTrigger() const { return _trigger; }
    const Collider* held() const { return isGripping() ? _thing.get() : nullptr; }

    /// Whether it is open, and so holds only what it was given.
    bool isOpen() const { return _step == Step::Open; }

private:
    enum class Step {
        Open,
        Reaching,
        Dragging,  ///< Closed for as long as the button is down.
        Keeping,   ///< Closed until the next click.
        PuttingDown,
        Throwing,
        FollowingThrough,  ///< Open and still swinging, so that the throw leaves at full speed.
    };

    void Enter(Step step);
    void Decide(const Sight& sight, const DeskInput& input);
    void Reach(const Sight& sight, bool keep);
    void EndDrag();
    void PutDown(const Sight& sight);
    void FollowPutAt();
    bool isLettingGo() const;
    void Stretch(float notches);
    void Slide(float notches, const HeldWay& guide);
    void Drag(const Pose& lastView, const HeldWay& guide);
    void MindHold(float seconds);

    Vec3 RestPlace() const;
    Vec3 Goal(const Sight& sight, bool toUse) const;
    void Move(Vec3 goal, float aimDistance, float seconds);

    Hand _side;
    Step _step = Step::Open;
    Pose _view;
    Pose _local;                 ///< Relative to `_view`, as are all places here.
    std::optional<Vec3> _place;  ///< Where it has been told to be, if anywhere.
    Vec2 _wrist;
    Vec3 _putAt;                 ///< Where what it holds is being put down.
    Vec3 _heldAt;                ///< The middle of what it holds, in the hand's own space.
    std::optional<Pose> _given;  ///< The nose of what it was given, in the hand's own space.
    std::optional<HeldWay> _guide;
    Ref<Collider> _thing;
    float _stepTime = 0;
    int _framesInStep = 0;
    float _timeAtGoal = 0;
    float _timeApart = 0;   ///< From the thing that it thinks it holds.
    float _slideSense = 0;  ///< Which way along its guide a notch moves what it holds; 0 until the first.
    Vec3 _heldOffset;       ///< Of the hand from where it holds that, across its way, as it was at the first notch.
    std::optional<Vec3> _dragOffset;  ///< Likewise as it was when a drag began to follow the way.
    bool _keep = false;
    bool _putDown = false;    ///< It opened because what it held was put down.
    bool _refused = false;    ///< While putting down: the place will not take the thing as it is held.
    bool _stretched = false;  ///< The wheel has set `_place`.
    bool _pointing = false;   ///< The click was on nothing handy.
    bool _wantsUse = false;
    bool _trigger = false;
};

}
