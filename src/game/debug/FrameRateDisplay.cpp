/*
 * Samples frame, GPU and CPU times and the resolution scale once a frame and prints them as a
 * table. While the display is on, OnFrame puts the samples into rings that share one index, has
 * Write build the text, and only then moves the index on. That order matters, because Average
 * counts the current slot as filled. While it is off nothing is sampled and the old samples stay
 * where they are.
 */
#include "game/debug/FrameRateDisplay.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/system/Platform.h"
#include "engine/ui/Label.h"
#include "game/debug/DebugParameterPanel.h"

#include <fstream>
#include <sstream>

namespace qel {
namespace {

constexpr float kSpike = 500;  ///< Milliseconds.

/// As "000.0" and "00.0" pad a number: so many digits before the point, one after it, and a sign only when negative.
std::string Padded(float value, int wholeDigits)
{
    // The width also counts the point and the decimal, hence the 2: with two whole digits, 7.5
    // becomes "07.5". The sign is put in front afterwards so that it takes no digit's place, and
    // -1 becomes "-01.0".
    const std::string digits = fmt::format("{:0{}.1f}", std::abs(value), wholeDigits + 2);
    return value < 0 ? '-' + digits : digits;
}

std::string ReadBuildId()
{
    std::ifstream file(Engine::Get().streamingAssetsDir() / FrameRateDisplay::kBuildIdFile, std::ios::binary);
    // If the file cannot be opened, the application's version stands in for the build id.
    if (!file)
        return platform::ApplicationVersion();
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}

void FrameRateDisplay::Describe(TypeBuilder<FrameRateDisplay>& type)
{
    type.Field("_targetFrameRate", &FrameRateDisplay::_targetFrameRate)
        .Field("_timeDisplayRoot", &FrameRateDisplay::_timeDisplayRoot)
        .Field("_text", &FrameRateDisplay::_text);
}

void FrameRateDisplay::OnFirstFrame()
{
    // Hidden to match _enable, which starts out false.
    if (_timeDisplayRoot)
        _timeDisplayRoot->SetActive(false);

    const auto toggle = [this](bool clicked, std::string& name, std::string& value) {
        if (clicked) {
            _enable = !_enable;
            if (_timeDisplayRoot)
                _timeDisplayRoot->SetActive(_enable);
        }
        name = "Frame Rate Display";
        value = _enable ? "On" : "Off";
    };
    _func = DebugParameterPanel::CreateDebugParameter({this, toggle});

    // Read once here, so that no frame has to wait for the file.
    _buildID = ReadBuildId();
    _stringBuilder.reserve(512);
}

void FrameRateDisplay::OnDestroy()
{
    // Removes the row now, not at the next refresh that finds its owner gone.
    DebugParameterPanel::DestroyDebugParameter(_func);
}

void FrameRateDisplay::OnFrame()
{
    if (!_enable)
        return;

    frameTimings[0] = Engine::Get().lastFrameTimings();
    // A frame without engine timing keeps -1, which the live column shows as "-01.0".
    _gpuFrameTime = _cpuFrameTime = -1;
    if (const FrameTimings& timing = frameTimings[0]; timing.gpu) {
        // From seconds to milliseconds: 0.0125 becomes 12.5.
        _gpuFrameTime = *timing.gpu * 1000;
        _cpuFrameTime = timing.cpu() * 1000;
        Add(_cpuArray, _currentAverageCPU, _currentMinCPU, _currentMaxCPU, _cpuFrameTime, true);
        _validCpuData = true;
        Add(_gpuArray, _currentAverageGPU, _currentMinGPU, _currentMaxGPU, _gpuFrameTime, true);
    }
    // Without the engine's timing there is none to be had: the headset runtime does not report the card's time.

    // Real time: a paused game is drawn all the same, and a frame of it lasts as long as any other.
    _frameTime = Time::unscaledDelta() * 1000;
    Add(_deltaArray, _currentAverageFrame, _currentMinFrame, _currentMaxFrame, _frameTime, false);
    // A render scale of 0.8 is shown as "080.0".
    _resolution = Graphics::Get().renderScale() * 100;
    Add(_resArray, _currentAverageRes, _currentMinRes, _currentMaxRes, _resolution, false);

    Write();

    // After slot 59 the index returns to 0, and from then on the rings count as full.
    if (++_arrayIndex == s_arraySize) {
        _arrayIndex = 0;
        _loopedArray = true;
    }
}

void FrameRateDisplay::Add(Ring& ring, float& sum, float& minimum, float& maximum, float sample, bool spiky) const
{
    // The extremes are never reset, so they reach back beyond the ring. A spiky sample of 600
    // leaves the maximum alone, but still enters the ring and the sum in full.
    minimum = std::min(sample, minimum);
    maximum = std::max(spiky && sample > kSpike ? 0 : sample, maximum);
    // The old sample leaves the sum before its slot is overwritten, which keeps the sum equal to
    // the ring's total without adding up 60 values. The rings start at zero, so the first round
    // takes nothing away.
    sum -= ring[_arrayIndex];
    ring[_arrayIndex] = sample;
    sum += sample;
}

float FrameRateDisplay::Average(float sum) const
{
    // Before the first wrap only the slots up to the index are filled: at index 9 the sum is
    // divided by 10.
    return sum / float(_loopedArray ? s_arraySize : _arrayIndex + 1);
}

int FrameRateDisplay::badFrames() const
{
    // One frame per second below the target is still accepted. At 80 the limit is 1000 / 79, about
    // 12.66 ms, so a frame of 12.5 passes and one of 13 is bad. Slots not yet filled hold 0 and
    // are not counted. The target must be above 1 for the limit to be a finite, positive time.
    const float slowest = 1000 / (_targetFrameRate - 1);
    return int(std::ranges::count_if(_deltaArray, [slowest](float milliseconds) { return milliseconds > slowest; }));
}

void FrameRateDisplay::Write()
{
    const auto timing = [this](std::string_view title, float live, float sum, float min, float max) {
        fmt::format_to(std::back_inserter(_stringBuilder), "{0}\t\t\t\t{1}\t\t\t{2}\t\t\t{3}\t\t\t{4}\n", title,
                       Padded(live, 2), Padded(Average(sum), 2), Padded(min, 2), Padded(max, 2));
    };

    _stringBuilder.clear();
    fmt::format_to(std::back_inserter(_stringBuilder), "\t\t\t\t\t\t\t\t\t{0}\t\t{1}\t\t\t{2}\t\t\t{3}\t\t\t{4}\n", "",
                   "Live", "Avg", "Min", "Max");
    fmt::format_to(std::back_inserter(_stringBuilder), "{0}\t{1}\t\t{2}\t\t{3}\t\t{4}\n",
                   "Dynamic Resolution (%):", Padded(_resolution, 3), Padded(Average(_currentAverageRes), 3),
                   Padded(_currentMinRes, 3), Padded(_currentMaxRes, 3));
    fmt::format_to(std::back_inserter(_stringBuilder), "{0}\t\t\t{1}\t\t\t{2}\t\t\t{3}\t\t\t{4}\n",
                   "Frame Timing (ms):", Padded(_frameTime, 2), Padded(Average(_currentAverageFrame), 2),
                   Padded(_currentMinFrame, 2), Padded(_currentMaxFrame, 2));
    timing("GPU Timing (ms):", _gpuFrameTime, _currentAverageGPU, _currentMinGPU, _currentMaxGPU);
    // True from the first frame that had timing, and it stays so; later frames without timing
    // still print this row.
    if (_validCpuData)
        timing("CPU Timing (ms):", _cpuFrameTime, _currentAverageCPU, _currentMinCPU, _currentMaxCPU);
    else
        _stringBuilder += "No Specific CPU Data Available\n";
    fmt::format_to(std::back_inserter(_stringBuilder), "Bad frames: {0} \t\t\t Build Number: {1}\n", badFrames(),
                   _buildID);

    if (_text) {
        _text->colour = kWhite;
        _text->setText(_stringBuilder);
    }
}

}
