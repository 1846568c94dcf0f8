#pragma once

#include "engine/system/FrameTimings.h"
#include "game/debug/DebugParameterItem.h"

#include <array>
#include <limits>

namespace qel {

class Label;

/// A table of frame, graphics-card and processor times and the resolution scale, live and over the last 60 frames,
/// with the frames slower than the target and the build number. The debug menu switches it on and off.
class FrameRateDisplay final : public Component {
public:
    static void Describe(TypeBuilder<FrameRateDisplay>& type);

    /// The window of the averages, in frames.
    static constexpr int s_arraySize = 60;

    /// The file in the streaming assets that names the build, if there is one.
    static constexpr const char* kBuildIdFile = "buildid.txt";

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    using Ring = std::array<float, s_arraySize>;

    /// Into the ring at the current index, its running sum and the extremes. With `spiky`, a sample above 500 ms
    /// counts as 0 for the maximum.
    void Add(Ring& ring, float& sum, float& minimum, float& maximum, float sample, bool spiky) const;
    float Average(float sum) const;
    int badFrames() const;
    void Write();

    float _targetFrameRate = 80;
    Ref<Object> _timeDisplayRoot;
    Ref<Label> _text;

    bool _enable = false;
    DebugParameterFunction _func;
    std::array<FrameTimings, 1> frameTimings;

    Ring _deltaArray{};
    Ring _gpuArray{};
    Ring _cpuArray{};
    Ring _resArray{};
    int _arrayIndex = 0;
    bool _loopedArray = false;

    float _currentAverageFrame = 0;
    float _currentAverageGPU = 0;
    float _currentAverageCPU = 0;
    float _currentAverageRes = 0;
    float _currentMinFrame = std::numeric_limits<float>::max();
    float _currentMinGPU = std::numeric_limits<float>::max();
    float _currentMinCPU = std::numeric_limits<float>::max();
    float _currentMinRes = 100;
    float _currentMaxFrame = 0;
    float _currentMaxGPU = 0;
    float _currentMaxCPU = 0;
    float _currentMaxRes = 100;

    float _gpuFrameTime = -1;  ///< Milliseconds, or -1 when the frame has none.
    float _cpuFrameTime = -1;
    float _frameTime = 0;
    float _resolution = 100;  ///< Per cent.
    bool _validCpuData = false;

    std::string _stringBuilder;
    std::string _buildID;
};

}
