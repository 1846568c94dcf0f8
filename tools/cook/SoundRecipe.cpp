/*
 * Builds a sound by adding notes into one buffer of samples. Make checks the settings and turns
 * each layer into a single whole note or, through NotesOf, into a tune; AddNote then runs an
 * oscillator, filters and an envelope over each note. AddEcho works on the finished mix, so it
 * must follow the last layer, and a short fade closes a sound that does not loop. In a loop,
 * whatever runs past the end wraps round to the start. The layers share one random generator, so
 * the noise of one depends on those before it.
 */
#include "cook/SoundRecipe.h"

#include "cook/Waveform.h"
#include "engine/math/RandomGenerator.h"
#include "engine/sound/Audio.h"

#include <fmt/core.h>

#include <charconv>

namespace qel {
namespace {

using Layer = SoundRecipe::Layer;
using Voice = SoundRecipe::Voice;

constexpr double kRate = Audio::kSampleRate;
constexpr float kLongest = 300;
// exp(-6.9) is about 0.001, so exp(kThousandth * time / decay) reaches a thousandth when time
// equals decay.
constexpr float kThousandth = -6.9f;  ///< Its logarithm.

/// In seconds.
struct Note {
    double start;
    double length;
    double pitch = 1;      ///< Times the layer's frequency.
    bool isDrone = false;  ///< It is held all round a loop, and fades across the seam into itself.
};

/// A state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        float low, high;
    };

    // `_band` and `_low` carry over from sample to sample, so a Filter serves one signal, in
    // order. AddNote makes new ones for each note.
    Bands Split(float sample, float hertz, float resonance)
    {
        // The tangent is worked out again only when the cut-off changes. The -1 it starts from
        // forces this on the first sample.
        if (std::exchange(_hertz, hertz) != hertz)
            _gain = std::tan(kPi * Clamp(hertz, 5, 20'000) / float(kRate));
        const float damping = 1 / resonance + _gain;
        const float high = (sample - damping * _band - _low) / (1 + damping * _gain);
        const float band = _band + _gain * high;
        const float low = _low + _gain * band;
        _band = band + _gain * high;
        _low = low + _gain * band;
        return {low, high};
    }

private:
    float _hertz = -1, _gain = 0, _band = 0, _low = 0;
};

float Sine(double cycles)
{
    // Whole turns are dropped while still a double, as a float would lose the phase late in a long
    // note.
    return std::sin(2 * kPi * float(cycles - std::floor(cycles)));
}

/// With its jump rounded off over a sample on each side, against aliasing.
float Saw(double cycles, float step)
{
    const auto phase = float(cycles - std::floor(cycles));
    // Both are zero except within one step of the jump. At phase 0 `after` is 1, giving 0 - 1 + 1
    // = 0; just before the jump `before` nears 1, giving about 1 - 1 = 0, so the two sides meet.
    const float after = std::max(0.f, 1 - phase / step), before = std::max(0.f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

float Struck(const Layer& layer, double cycles, float step, float time)
{
    float sum = 0;
    for (const float partial : layer.partials) {
        // This is on top of the decay that AddNote gives the whole note. A partial of 4 gets (4 -
        // 1) / 3 = 1 more, and so dies twice as fast as a partial of 1.
        const float dying = layer.decay > 0 ? kThousandth * time / layer.decay * std::max(0.f, partial - 1) / 3 : 0;
        // A partial at half the sample rate or above would alias, and one that has lost a further
        // millionfold is skipped.
        if (partial > 0 && partial * step < 0.5f && dying > 2 * kThousandth)
            sum += Sine(cycles * partial) * std::exp(dying) / std::sqrt(partial);
    }
    return sum;
}

float Oscillate(const Layer& layer, double cycles, float step, float time, RandomGenerator& chance)
{
    switch (layer.voice) {
    case Voice::Triangle: return 4 * PingPong(float(cycles - std::floor(cycles)) + 0.25f, 0.5f) - 1;
    case Voice::Saw: return Saw(cycles, step);
    // A quarter turn in, this is -0.5 - 0.5 = -1, and three quarters in, 0.5 + 0.5 = 1.
    case Voice::Square: return Saw(cycles, step) - Saw(cycles + 0.5, step);
    case Voice::Struck: return Struck(layer, cycles, step, time);
    case Voice::Noise: return chance.Range(-1.f, 1.f);
    case Voice::Sine: break;
    }
    return Sine(cycles);
}

void AddNote(std::vector<float>& samples, bool loop, const Layer& layer, Note note, RandomGenerator& chance)
{
    const auto held = float(note.length);
    // A drone's attack and release are equal, so its tail, wrapped onto its head, sums with it to
    // a constant level: t / attack + (1 - t / attack) = 1.
    const float attack = note.isDrone ? std::min(0.25f, held / 2) : std::max(layer.attack, 1e-4f);
    const float release = note.isDrone ? attack : Clamp(layer.release, 1e-4f, kLongest);
    // A drone must make whole turns in its length or its phase would jump at the seam: 110.4 turns
    // become 110. Below one turn, rounding could give a pitch of zero.
    if (const double turns = layer.frequency.Evaluate(0) * note.length; note.isDrone && turns >= 1)
        note.pitch = std::round(turns) / turns;

    // After two decay times the level is a millionth, so a note of 4 seconds with a decay of 0.5
    // is worked out for just 1.
    const double ringing = std::min<double>(note.length + release, layer.decay > 0 ? 2 * layer.decay : kInfinity);
    const auto first = size_t(std::llround(note.start * kRate));
    Filter lowPass, highPass;
    double cycles = 0;
    for (size_t i = 0; double(i) < ringing * kRate && (loop || first + i < samples.size()); ++i) {
        const auto time = float(double(i) / kRate);
        // The tail of a drone reads the curves from their start again, to match the head that it
        // overlaps.
        const float along = note.isDrone && time >= held ? time - held : time;
        // Kept above zero because Saw divides by it. Adding up steps, rather than multiplying by
        // time, keeps the phase unbroken while the frequency moves.
        const double step = std::max(1e-9, layer.frequency.Evaluate(along) * note.pitch / kRate);
        float sample = Oscillate(layer, cycles, float(step), time, chance);
        cycles += step;
        if (!layer.lowPass.isEmpty())
            sample = lowPass.Split(sample, layer.lowPass.Evaluate(along), layer.resonance).low;
        if (!layer.highPass.isEmpty())
            sample = highPass.Split(sample, layer.highPass.Evaluate(along), layer.resonance).high;

        // Two noises add up by their power, where two tones in step do by their amplitude.
        float envelope = Clamp01(time / attack) * Clamp01(1 - (time - held) / release);
        if (note.isDrone && layer.voice == Voice::Noise)
            envelope = std::sqrt(envelope);
        if (layer.decay > 0)
            envelope *= std::exp(kThousandth * time / layer.decay);
        // Swings between 1 and 1 - depth, so tremolo never makes a note louder.
        if (layer.tremolo.y != 0)
            envelope *= 1 - layer.tremolo.y * (1 + Sine(layer.tremolo.x * along)) / 2;
        samples[(first + i) % samples.size()] += sample * envelope * layer.volume.Evaluate(along);
    }
}

template <class Number>
bool ParseNumber(std::string_view text, Number& number)
{
    // The number must fill the whole text: "1.5x" and an empty text both fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

/// As a multiple of A4.
double PitchOf(std::string_view name)
{
    // The place of a letter in this string is its semitones above C, such as 9 for A. A dot would
    // be found too, and is turned away below.
    const size_t letter = name.size() > 1 ? std::string_view("C.D.EF.G.A.B").find(name[0]) : name.npos;
    const int accidental = letter == name.npos ? 0 : (name[1] == '#') - (name[1] == 'b');
    int octave = 0;
    if (letter == name.npos || name[0] == '.' || !ParseNumber(name.substr(accidental ? 2 : 1), octave))
        throw ContentError(fmt::format("\"{}\" is no pitch, as C4, F#2 and Bb3 are", name));
    // Bb3 gives 3 - 4 + (11 - 1 - 9) / 12 = -11/12, or about 0.53 times A4.
    return std::exp2(octave - 4.0 + (int(letter) + accidental - 9) / 12.0);
}

/// Repeats the tune from `start` to `end`.
std::vector<Note> NotesOf(std::string_view tune, double start, double end, double beat)
{
    std::vector<std::string_view> words = Split(tune, ' ');
    std::erase(words, "");
    std::vector<Note> notes;
    // At half a second a beat, "A4:2 -:1" from 0 to 4 seconds sounds at 0, 1.5 and 3. The small
    // margin keeps rounding in `start` from adding a sliver of a note at the end.
    for (size_t i = 0; !words.empty() && start < end - 1e-4; ++i) {
        std::string_view word = words[i % words.size()];
        const std::string_view chord = TakeUntil(word, ':');
        double beats = 1;
        // A written length must come to a millisecond or more, so zero and negative ones cannot
        // stall the loop or turn it back.
        if (!word.empty() && !(ParseNumber(word, beats) && beats * beat >= 0.001))
            throw ContentError(fmt::format("\"{}\" is no length for a note", word));
        if (chord != "-")
            for (const std::string_view name : Split(chord, '+'))
                notes.push_back({start, std::min(beats * beat, end - start), PitchOf(name)});
        start += beats * beat;
    }
    return notes;
}

void AddEcho(std::vector<float>& samples, bool loop, size_t delay, float feedback)
{
    // Each repeat is taken from this copy, so that echoes are not echoed again within a pass. A
    // feedback of 0.5 gives eight repeats, as the ninth would be below 0.002.
    const std::vector<float> dry = samples;
    float gain = feedback;
    for (size_t lag = delay; gain > 0.002f; lag += delay) {
        for (size_t i = 0; i < dry.size() && (loop || i + lag < dry.size()); ++i)
            samples[(i + lag) % dry.size()] += gain * dry[i];
        gain *= feedback;
    }
}

}

void SoundRecipe::Layer::Describe(TypeBuilder<Layer>& type)
{
    type.Field("voice", &Layer::voice)
        .Field("frequency", &Layer::frequency)
        .Field("partials", &Layer::partials)
        .Field("volume", &Layer::volume)
        .Field("lowPass", &Layer::lowPass)
        .Field("highPass", &Layer::highPass)
        .Field("resonance", &Layer::resonance)
        .Field("tremolo", &Layer::tremolo)
        .Field("start", &Layer::start)
        .Field("length", &Layer::length)
        .Field("notes", &Layer::notes)
        .Field("attack", &Layer::attack)
        .Field("decay", &Layer::decay)
        .Field("release", &Layer::release);
}

void SoundRecipe::Describe(TypeBuilder<SoundRecipe>& type)
{
    type.Field("tempo", &SoundRecipe::_tempo)
        .Field("length", &SoundRecipe::_length)
        .Field("loop", &SoundRecipe::_loop)
        .Field("peak", &SoundRecipe::_peak)
        .Field("echo", &SoundRecipe::_echo)
        .Field("layers", &SoundRecipe::_layers);
}

void SoundRecipe::Make(const std::filesystem::path& file) const
{
    const double beat = 60.0 / _tempo;
    const double seconds = _length * beat;
    // Put as a negation so that a NaN is refused too. It also guarantees samples, which the
    // wrapping in AddNote divides by.
    if (!(_tempo > 0 && seconds >= 0.01 && seconds <= kLongest))
        throw ContentError(fmt::format("a sound must last from 0.01 to {} seconds", kLongest));
    if (_echo.x < 0 || _echo.x > _length || _echo.y > 0.9f)
        throw ContentError("an echo must come within the sound, and bring back at most 0.9");

    Waveform wave{Audio::kSampleRate, std::vector<float>(size_t(std::llround(seconds * kRate)))};
    RandomGenerator chance;
    for (const Layer& layer : _layers) {
        if (layer.start < 0 || layer.start >= _length || layer.length < 0 || layer.resonance <= 0)
            throw ContentError("a layer must start within the sound, and its length and resonance be positive");
        const double start = layer.start * beat;
        const double end = layer.length > 0 ? std::min(seconds, start + layer.length * beat) : seconds;
        // Only a layer that fills the loop and does not decay needs the cross-fade. The notes of a
        // tune simply ring on over the seam.
        const bool isDrone = _loop && start == 0 && end == seconds && layer.decay <= 0;
        const std::vector whole{Note{start, end - start, 1, isDrone}};
        for (const Note& note : layer.notes.empty() ? whole : NotesOf(layer.notes, start, end, beat))
            AddNote(wave.samples, _loop, layer, note, chance);
    }
    AddEcho(wave.samples, _loop, size_t(_echo.x * beat * kRate), _echo.y);

    // Whatever still rings at the end must not stop with a click.
    const size_t fade = _loop ? 0 : std::min<size_t>(wave.samples.size() / 4, kRate / 50);
    for (size_t i = 0; i < fade; ++i)
        wave.samples.rbegin()[long(i)] *= float(i) / float(fade);
    wave.Write(file, _peak);
}

}
