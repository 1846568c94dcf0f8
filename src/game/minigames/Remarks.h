#pragma once

#include "game/text/dialogue/Subtitles.h"

namespace qel::remarks {

/// The colour of the terminal's and the finds' lines.
inline constexpr int kColour = 1;

/// Shows a line that is always shown, whatever the subtitle setting. Its id, or -1 with no display.
inline int Show(const LocalisedString& text, float minimumTime, float normalTime)
{
    Subtitles* subtitles = Subtitles::instance();
    return subtitles ? subtitles->Show(text, minimumTime, normalTime, true, kColour) : -1;
}

inline int Show(const LocalisedString& text, float seconds)
{
    return Show(text, seconds, seconds);
}

inline void Hide(int id)
{
    if (Subtitles* subtitles = Subtitles::instance(); subtitles && id != -1)
        subtitles->Hide(id);
}

}
