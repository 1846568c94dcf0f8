/*
 * Turns flat grading tables into volumes and publishes two of them, with a mixing factor, as
 * global shader properties. SetColourGrading only fills the queue; OnFrame moves the queued volume
 * into the second slot once the current fade has run its time. The slots live in the globals and
 * not in this object, so OnFrame reads the second one back to learn what is on show. Manual mode
 * stops OnFrame, and the setters then write the globals directly.
 */
#include "game/effects/grading/ColourGrading.h"

#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

#include <ranges>

namespace qel {
namespace {

constexpr PropertyId kFirst = "_ColourGradingLUT0";
constexpr PropertyId kSecond = "_ColourGradingLUT1";
constexpr PropertyId kFade = "_ColourGradingFade";
constexpr int kSide = 16;

PropertyBlock& globals()
{
    return Graphics::Get().globals;
}

std::string NameOf(const std::shared_ptr<Texture>& table)
{
    return table ? table->name() : "none";
}

}

void ColourGrading::Describe(TypeBuilder<ColourGrading>& type)
{
    type.Field("fadeTime", &ColourGrading::fadeTime).Field("_mode", &ColourGrading::_mode);
}

bool ColourGrading::IsTable(const Texture& table)
{
    const Texture::Layout& layout = table.layout();
    return layout.shape == Texture::Shape::Flat && layout.format == Texture::Format::Rgba &&
           size_t(layout.width) * layout.height == kTablePixels;
}

void ColourGrading::LogStep(std::string_view step) const
{
    Log::Info(*this, "{0} : {1}", "Game", step);
}

// GetGrading3D falls back on this resource for malformed tables, so it has to be a valid table
// itself.
void ColourGrading::Check() const
{
    if (const auto identity = Assets::LoadResource<Texture>("NullGrading"); !identity || !IsTable(*identity))
        throw ContentError(
            fmt::format("the resource \"NullGrading\" must be a flat grading table of {} colours", kTablePixels));
}

void ColourGrading::OnCreate()
{
    LogStep("OnCreate");
    tables.clear();
    defaultGrading = Assets::LoadResource<Texture>("NullGrading");
    const std::shared_ptr<Texture> identity = GetGrading3D(defaultGrading);
    globals().SetTexture(kFirst, identity);
    // With the identity on both sides the picture is ungraded whatever the factor is.
    globals().SetTexture(kSecond, identity);
    globals().SetFloat(kFade, 1);
}

void ColourGrading::OnFirstFrame()
{
    LogStep("OnFirstFrame");
    // Only a whole hierarchy can be kept; one that is a part of another lives as long as that does.
    if (!object().parent())
        Scenes::Get().KeepAcrossLoads(object());
}

void ColourGrading::OnDestroy()
{
    LogStep("OnDestroy");
    // The picture is not left graded by tables that nobody owns any more.
    for (const PropertyId id : {kFirst, kSecond})
        if (const std::shared_ptr<Texture> shown = globals().GetTexture(id);
            shown && std::ranges::count(tables, shown, &decltype(tables)::value_type::second))
            globals().SetTexture(id, nullptr);
    // Cleared only after the loop, which uses this map to tell its own volumes from textures that
    // others have set.
    tables.clear();
    queue.reset();
}

void ColourGrading::setMode(Mode mode)
{
    // Tests the old mode, so it must come before the assignment. Setting Blend while already in
    // Blend does not disturb a running fade.
    if (mode == Mode::Blend && _mode == Mode::Manual)
        RestartBlending();
    _mode = mode;
}

void ColourGrading::SetColourGrading(const std::shared_ptr<Texture>& table)
{
    queue = GetGrading3D(table ? table : defaultGrading);
}

void ColourGrading::SetManualGradingTextures(const std::shared_ptr<Texture>& lut0, const std::shared_ptr<Texture>& lut1)
{
    globals().SetTexture(kFirst, GetGrading3D(lut0));
    globals().SetTexture(kSecond, GetGrading3D(lut1));
}

void ColourGrading::SetManualGradingBlendFactor(float blend)
{
    // Lasts only in Manual mode, as in Blend mode the next OnFrame writes the factor again.
    globals().SetFloat(kFade, Clamp01(blend));
}

std::shared_ptr<Texture> ColourGrading::GetGrading3D(const std::shared_ptr<Texture>& table)
{
    if (!table)
        return nullptr;
    // The key is a shared pointer, so the flat table stays alive as long as its entry and its
    // address cannot come to mean another texture.
    if (const auto found = tables.find(table); found != tables.end())
        return found->second;

    if (!IsTable(*table)) {
        Log::Error(*this, "the grading table {0} is {1} by {2} and not {3} colours, so it counts as the identity",
                   table->name(), table->width(), table->height(), kTablePixels);
        // A malformed default gives null here, as asking for it again would recurse without end.
        return table == defaultGrading ? nullptr : GetGrading3D(defaultGrading);
    }

    // Both keep their pixels in the same order: x fastest, then y, then z. Row r of the strip becomes slice r, and
    // its column c the texel (c mod 16, c / 16) of that slice.
    const Texture::Layout layout{.width = kSide, .height = kSide, .depth = kSide, .shape = Texture::Shape::Volume};
    // A plain copy is enough: pixel 547 is row 2, column 35 of the strip, and also slice 2, x 3, y
    // 2 of the volume, since 2 * 256 + 2 * 16 + 3 = 547.
    std::vector<uint8_t> pixels(table->pixels().begin(), table->pixels().end());
    auto volume = std::make_shared<Texture>(layout, std::move(pixels));
    volume->setName(table->name());
    return tables[table] = volume;
}

void ColourGrading::RestartBlending()
{
    globals().SetTexture(kFirst, queue);
    // Both sides hold the same table, so it shows in full even at factor 0.
    globals().SetTexture(kSecond, queue);
    queue.reset();
    time = 0;
    globals().SetFloat(kFade, 0);
}

void ColourGrading::OnFrame()
{
    if (_mode != Mode::Blend)
        return;

    time += Time::delta();
    if (time >= fadeTime) {
        // Held at the end, so the factor stays at 1 while nothing is queued.
        time = fadeTime;
        if (queue) {
            // The swap causes no jump: the old pair at factor 1 shows its second table, which is
            // the first of the new pair at factor 0. It has to be read before the slot is
            // overwritten.
            const std::shared_ptr<Texture> previous = globals().GetTexture(kSecond);
            globals().SetTexture(kFirst, previous);
            globals().SetTexture(kSecond, queue);
            if (previous)
                Log::Info(*this, "Fading from colour grade {0} to {1}", NameOf(previous), NameOf(queue));
            queue.reset();
            time = 0;
        }
    }
    // With a fadeTime of 2, 0.5 s gives 0.25. A fadeTime of 0 skips the division and shows the
    // second table at once.
    globals().SetFloat(kFade, fadeTime > 0 ? time / fadeTime : 1);
}

}
