#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace qel {

class Texture;

/// Owns the grading of the whole picture: the global volume tables "_ColourGradingLUT0" and "_ColourGradingLUT1" and
/// the factor "_ColourGradingFade" that mixes them (0 is the first, 1 the second).
///
/// Content hands it flat tables: a strip of 16 slices of 16 by 16 colours, red across each slice, blue from slice to
/// slice and green up. Each is turned into a volume once. In `Blend` mode it cross-fades to the table that is queued
/// over `fadeTime` of game time; in `Manual` mode the caller sets the tables and the factor.
class ColourGrading final : public Component {
public:
    enum class Mode { Blend = 0, Manual = 1 };

    static void Describe(TypeBuilder<ColourGrading>& type);

    /// Of a flat table, and of a volume one.
    static constexpr int kTablePixels = 16 * 16 * 16;

    float fadeTime = 1;  ///< Seconds of one cross-fade.

    /// The identity, from the resource "NullGrading".
    std::shared_ptr<Texture> defaultGrading;

    std::map<std::shared_ptr<Texture>, std::shared_ptr<Texture>> tables;  ///< Volumes, by the flat table.
    std::shared_ptr<Texture> queue;                                       ///< The volume to fade to next.
    float time = 0;                                                       ///< Seconds into the cross-fade.

    Mode mode() const { return _mode; }

    /// Going back to `Blend` from `Manual` shows the queued table at once, and fades it in from there.
    void setMode(Mode mode);

    /// Fades to this table, or to the identity without one, once the cross-fade under way has ended. A later call
    /// before then replaces it.
    void SetColourGrading(const std::shared_ptr<Texture>& table);

    /// Without a table, that side is left as it was drawn.
    void SetManualGradingTextures(const std::shared_ptr<Texture>& lut0, const std::shared_ptr<Texture>& lut1);

    /// Clamped to 0..1.
    void SetManualGradingBlendFactor(float blend);

    /// Flat, in colour, and of 4096 pixels.
    static bool IsTable(const Texture& table);

    /// The same volume for the same table. A table that is not of 4096 pixels is logged and counts as the identity.
    std::shared_ptr<Texture> GetGrading3D(const std::shared_ptr<Texture>& table);

    void Check() const override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void LogStep(std::string_view step) const;
    void RestartBlending();

    Mode _mode = Mode::Blend;
};

}
