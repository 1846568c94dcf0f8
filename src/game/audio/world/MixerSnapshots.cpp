/*
 * Lists by name the fields and fade operations of two mixer components; the second one's fade time
 * is fixed at 1, so its snapshot is its one field.
 */
#include "game/audio/world/MixerSnapshots.h"

namespace qel {

void IntroSnapshotFadeIn::Describe(TypeBuilder<IntroSnapshotFadeIn>& type)
{
    type.Field("wakingUp", &IntroSnapshotFadeIn::wakingUp)
        .Field("timer", &IntroSnapshotFadeIn::timer)
        .Operation("FadeIn", &IntroSnapshotFadeIn::FadeIn);
}

void KorvelSnapshotFadeOut::Describe(TypeBuilder<KorvelSnapshotFadeOut>& type)
{
    type.Field("enterKorvel", &KorvelSnapshotFadeOut::enterKorvel)
        .Operation("FadeOut", &KorvelSnapshotFadeOut::FadeOut);
}

}
