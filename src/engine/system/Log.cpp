/*
 * Formats a line once and raises it to the listeners.
 */
#include "engine/system/Log.h"

namespace qel {

void Log::Publish(LogLevel level, const Tracked* about, fmt::string_view format, fmt::format_args args)
{
    // A listener that logs would otherwise raise the event from within itself without end. This
    // also drops the error line for a listener that throws.
    if (_publishing)
        return;
    const LogLine line{level, fmt::vformat(format, args), about ? about->DebugName() : ""};
    _publishing = true;
    written.Raise(line);
    _publishing = false;
}

std::string Log::ToText(const LogLine& line)
{
    const char* prefix = line.level == LogLevel::Error ? "error: " : line.level == LogLevel::Warning ? "warning: " : "";
    return line.context.empty() ? prefix + line.text : fmt::format("{}{} [{}]", prefix, line.text, line.context);
}

}
