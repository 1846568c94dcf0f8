/*
 * Watches the GPU time of frames and moves the render scale in steps of 0.1 within its limits.
 * Adapt counts runs of slow or fast frames, and SetScale applies a change and starts the count
 * afresh.
 */
#include "toolkit/comfort/AdaptiveQuality.h"

#include "engine/Engine.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {
namespace {

constexpr float kStep = 0.1f;

// It gives way quickly and comes back slowly, and only with room to spare, so that it does not hunt.
constexpr int kSlowFramesToLower = 5;
constexpr int kFastFramesToRaise = 120;
constexpr float kSlow = 0.9f;
constexpr float kFast = 0.65f;

}

void AdaptiveQuality::Describe(TypeBuilder<AdaptiveQuality>& type)
{
    using T = AdaptiveQuality;
    type.Field("minimumScale", &T::_minimumScale)
        .Field("maximumScale", &T::_maximumScale)
        .Field("budget", &T::_budget)
        .Field("drawDebugVisualisation", &T::drawDebugVisualisation);
}

void AdaptiveQuality::OnLateFrame()
{
    if (const std::optional<float> seconds = Graphics::Get().gpuSeconds(); seconds && !Engine::Get().options().headless)
        Adapt(*seconds);
}

void AdaptiveQuality::Adapt(float frameSeconds)
{
    // With the default budget of about 13.9 ms, a frame over 12.5 ms is slow and one under about 9
    // ms is fast, and anything between ends the streak. A slow frame after 50 fast ones takes the
    // streak from -50 to 1.
    _streak = frameSeconds > kSlow * _budget   ? std::max(_streak, 0) + 1
              : frameSeconds < kFast * _budget ? std::min(_streak, 0) - 1
                                               : 0;
    // A positive streak lowers the scale, so five slow frames in a row take it from 1 to 0.9.
    if (_streak >= kSlowFramesToLower || _streak <= -kFastFramesToRaise)
        SetScale(Clamp(_scale - kStep * Sign(float(_streak)), _minimumScale, _maximumScale));
}

void AdaptiveQuality::SetScale(float scale)
{
    _streak = 0;
    _scale = scale;
    Graphics::Get().setRenderScale(scale);
}

void AdaptiveQuality::OnDrawDebug()
{
    if (!drawDebugVisualisation || !PlayerRig::loaded())
        return;
    const auto along = [](float share) {
        return PlayerRig::headset()->TransformPoint({share * 0.4f - 0.2f, -0.25f, 1});
    };
    const float share = _scale / _maximumScale;
    DebugLines::Line(along(0), along(share), kGreen);
    DebugLines::Line(along(share), along(1), kRed);
}

}
