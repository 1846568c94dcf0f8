/*
 * Plays a pulse on the hand behind an interaction. Setup hooks a handler to five signals of the
 * interactable, each bound to its occasion; the handler works out which hand is meant, and Play
 * looks up the settings of that occasion in a table of member pointers. The same table describes
 * the fields, so both uses stay in step.
 */
#include "toolkit/grab/InteractHaptics.h"

#include "engine/sound/AudioClip.h"
#include "toolkit/rig/Haptics.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

/// The four fields of one occasion, and their names.
struct InteractHaptics::Fields {
    std::shared_ptr<AudioClip> InteractHaptics::*clip;
    float InteractHaptics::*strength, InteractHaptics::*duration, InteractHaptics::*interval;
    std::array<std::string_view, 4> names;
};

// Pastes the suffix onto each member and its name: OnGrab yields the pointer to clipOnGrab and the
// text "clipOnGrab". Renaming a member therefore also renames the described field.
#define QEL_FIELDS(on)                                                                                                 \
    {                                                                                                                  \
        &InteractHaptics::clip##on, &InteractHaptics::strength##on, &InteractHaptics::duration##on,                    \
            &InteractHaptics::interval##on,                                                                            \
        {                                                                                                              \
            "clip" #on, "strength" #on, "duration" #on, "interval" #on                                                 \
        }                                                                                                              \
    }
// Play indexes this by the number of the Occasion, so the rows must keep the order of that enum:
// Grab is 2 and finds OnGrab in the third row.
const InteractHaptics::Fields InteractHaptics::kFields[] = {
    QEL_FIELDS(OnNearTouch), QEL_FIELDS(OnTouch), QEL_FIELDS(OnGrab), QEL_FIELDS(OnUse), QEL_FIELDS(OnUngrab)};
#undef QEL_FIELDS

void InteractHaptics::Describe(TypeBuilder<InteractHaptics>& type)
{
    type.Base<InteractableListener>();
    for (const auto& [clip, strength, duration, interval, names] : kFields)
        type.Field(names[0], clip).Field(names[1], strength).Field(names[2], duration).Field(names[3], interval);
}

bool InteractHaptics::SetupListeners()
{
    if (!objectToAffect)
        return false;

    const auto answer = [this](DRELK_InteractableObject::Signal& signal, Occasion occasion) {
        // Registered under this, the key by which the base class removes the handlers again.
        // Something that belongs to no hand, such as a zone, causes no pulse.
        signal.Add(this, [this, occasion](const InteractableEvent& event) {
            if (const std::optional<Hand> hand = PlayerRig::HandOf(event.interactingObject.transform()))
                Play(occasion, *hand);
        });
    };
    answer(objectToAffect->began(InteractionType::NearTouch), Occasion::NearTouch);
    answer(objectToAffect->began(InteractionType::Touch), Occasion::Touch);
    answer(objectToAffect->began(InteractionType::Use), Occasion::Use);
    answer(objectToAffect->grabbed(), Occasion::Grab);
    answer(objectToAffect->ungrabbed(), Occasion::Ungrab);
    return true;
}

void InteractHaptics::Play(Occasion occasion, Hand hand)
{
    const auto& [clip, strength, duration, interval, names] = kFields[int(occasion)];
    // A clip wins over the numbers. Strength 0.5 with duration 0 counts as no pulse and cancels
    // what is running.
    if (this->*clip)
        Haptics::Pulse(hand, *(this->*clip));
    else if (this->*strength > 0 && this->*duration > 0)
        Haptics::Pulse(hand, this->*strength, this->*duration, this->*interval);
    else
        Haptics::Cancel(hand);
    // Raised after a cancel too, so it doesn't prove that the hand shook.
    pulsed.Raise(occasion, hand);
}

}
