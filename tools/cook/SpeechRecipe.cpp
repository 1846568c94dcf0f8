/*
 * Has espeak-ng speak the text into a scratch WAV file, then reads that back and writes it to the
 * recipe's file at the wanted peak.
 */
#include "cook/SpeechRecipe.h"

#include "cook/Program.h"
#include "cook/Waveform.h"

namespace qel {

void SpeechRecipe::Describe(TypeBuilder<SpeechRecipe>& type)
{
    type.Field("text", &SpeechRecipe::_text)
        .Field("voice", &SpeechRecipe::_voice)
        .Field("speed", &SpeechRecipe::_speed)
        .Field("pitch", &SpeechRecipe::_pitch)
        .Field("peak", &SpeechRecipe::_peak);
}

void SpeechRecipe::Make(const std::filesystem::path& file) const
{
    if (_text.empty())
        throw ContentError("there is no text to speak");
    const ScratchFile spoken(file, ".wav");
    // The "--" ends the options, so a text that begins with a dash is still spoken.
    RunProgram({"espeak-ng", "-v", _voice, "-s", std::to_string(_speed), "-p", std::to_string(_pitch), "-w",
                spoken.path(), "--", _text});
    Waveform::Read(spoken.path()).Write(file, _peak);
}

}
