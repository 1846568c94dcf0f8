/*
 * Describes the music data to the loader, checks it and finds entries by name. The lookups return
 * pointers into the vectors of the group, so they hold only while the group lives and its lists
 * are unchanged. Bar length is worked out from tempo and beats, and players use it to line up the
 * start of one track with another.
 */
#include "game/audio/music/MusicTrackGroupData.h"

#include <fmt/format.h>

namespace qel {

void MusicTrackGroupData::Part::Describe(TypeBuilder<Part>& type)
{
    type.Field("_name", &Part::_name).Field("_clip", &Part::_clip).Field("_defaultEnabled", &Part::_defaultEnabled);
}

void MusicTrackGroupData::Variant::Describe(TypeBuilder<Variant>& type)
{
    type.Field("_name", &Variant::_name)
        .Field("_useFadeIn", &Variant::_useFadeIn)
        .Field("_bpm", &Variant::_bpm)
        .Field("_beatCountSync", &Variant::_beatCountSync)
        .Field("_intro", &Variant::_intro)
        .Field("_part", &Variant::_part);
}

void MusicTrackGroupData::Track::Describe(TypeBuilder<Track>& type)
{
    type.Field("_name", &Track::_name).Field("_isSting", &Track::_isSting).Field("_variant", &Track::_variant);
}

void MusicTrackGroupData::Describe(TypeBuilder<MusicTrackGroupData>& type)
{
    type.Field("_track", &MusicTrackGroupData::_track);
}

float MusicTrackGroupData::Variant::barLength() const
{
    // At 120 beats a minute and 4 beats this is 60 / 120 * 4 = 2 seconds. A tempo of zero gives
    // infinity or NaN here, which the next line turns into zero, as it does for a tempo so small
    // that the result overflows.
    const float bar = 60 / _bpm * float(_beatCountSync);
    return _bpm > 0 && _beatCountSync > 0 && std::isfinite(bar) ? bar : 0;
}

void MusicTrackGroupData::Variant::Check() const
{
    if (barLength() <= 0)
        throw ContentError(fmt::format("variant \"{}\" needs a tempo and a number of beats above zero", _name));
    // An intro alone is enough, and so are parts alone.
    if (!_intro && _part.empty())
        throw ContentError(fmt::format("variant \"{}\" has neither an intro nor a part", _name));
    for (const Part& part : _part)
        if (!part._clip)
            throw ContentError(fmt::format("part \"{}\" of variant \"{}\" has no clip", part._name, _name));
}

const MusicTrackGroupData::Variant* MusicTrackGroupData::Track::GetVariant(std::string_view name) const
{
    // With duplicate names the first wins and the later ones cannot be reached by name.
    const auto found = std::ranges::find(_variant, name, &Variant::_name);
    return found != _variant.end() ? &*found : nullptr;
}

void MusicTrackGroupData::Track::Check() const
{
    if (_variant.empty())
        throw ContentError(fmt::format("track \"{}\" has no variant", _name));
}

const MusicTrackGroupData::Track* MusicTrackGroupData::GetTrack(std::string_view name) const
{
    const auto found = std::ranges::find(_track, name, &Track::_name);
    return found != _track.end() ? &*found : nullptr;
}

}
