#pragma once

#include "engine/system/Event.h"
#include "engine/system/Service.h"

#include <fmt/core.h>

namespace qel {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    std::string context;  ///< The DebugName of what the line is about, if anything.
};

/// The engine's log. While it is off, a call formats nothing. Main thread only.
class Log : public Service<Log> {
public:
    template <class... Args>
    using Format = fmt::format_string<const Args&...>;

    /// A log that is `alwaysOn` ignores its switch.
    explicit Log(bool alwaysOn) : _alwaysOn(alwaysOn) {}

    static bool isEnabled() { return Find() && (Get()._enabled || Get()._alwaysOn); }
    static void setEnabled(bool enabled) { Get()._enabled = enabled; }

    // clang-format off
    template <class... A> static void Info(Format<A...> f, const A&... a)    { Write(LogLevel::Info, nullptr, f, a...); }
    template <class... A> static void Warning(Format<A...> f, const A&... a) { Write(LogLevel::Warning, nullptr, f, a...); }
    template <class... A> static void Error(Format<A...> f, const A&... a)   { Write(LogLevel::Error, nullptr, f, a...); }

    template <class... A> static void Info(const Tracked& about, Format<A...> f, const A&... a)    { Write(LogLevel::Info, &about, f, a...); }
    template <class... A> static void Warning(const Tracked& about, Format<A...> f, const A&... a) { Write(LogLevel::Warning, &about, f, a...); }
    template <class... A> static void Error(const Tracked& about, Format<A...> f, const A&... a)   { Write(LogLevel::Error, &about, f, a...); }
    // clang-format on

    /// The line as a terminal should show it.
    static std::string ToText(const LogLine& line);

    /// What a listener logs itself is dropped.
    Event<const LogLine&> written;

private:
    template <class... Args>
    static void Write(LogLevel level, const Tracked* about, fmt::string_view format, const Args&... args)
    {
        if (isEnabled())
            Get().Publish(level, about, format, fmt::make_format_args(args...));
    }

    void Publish(LogLevel level, const Tracked* about, fmt::string_view format, fmt::format_args args);

    bool _alwaysOn;
    bool _enabled = true;
    bool _publishing = false;
};

}
