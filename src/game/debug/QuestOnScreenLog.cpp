/*
 * Shows log lines in a single label, each new one below the last. Every logging call ends in Log:
 * the error calls put a prefix in front, and the format calls first fill in their values through
 * Format.
 */
#include "game/debug/QuestOnScreenLog.h"

#include "engine/ui/Label.h"

#include <fmt/args.h>

namespace qel {
namespace {

std::string Format(std::string_view format, std::span<const std::string> values)
{
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values)
        arguments.push_back(value);
    // The values are all strings, so a number format such as "{0:d}" fails here just as a missing
    // value does.
    try {
        return fmt::vformat(format, arguments);
    } catch (const std::runtime_error& error) {
        // A line that cannot be formatted is shown as it stands.
        return fmt::format("{} ({})", format, error.what());
    }
}

}

void QuestOnScreenLog::Describe(TypeBuilder<QuestOnScreenLog>& type)
{
    type.Field("log", &QuestOnScreenLog::log);
}

void QuestOnScreenLog::Log(const std::string& message)
{
    // The label's own text is the only store of past lines, and it grows with each call. Without a
    // label the line is dropped.
    if (log)
        log->setText(fmt::format("{0}\n{1}", log->text(), message));
}

void QuestOnScreenLog::LogError(const std::string& message)
{
    Log(fmt::format("Error: {0}", message));
}

void QuestOnScreenLog::LogFormat(std::string_view format, std::span<const std::string> values)
{
    Log(Format(format, values));
}

void QuestOnScreenLog::LogErrorFormat(std::string_view format, std::span<const std::string> values)
{
    LogError(Format(format, values));
}

}
