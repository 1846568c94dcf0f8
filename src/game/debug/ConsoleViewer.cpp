/*
 * Listens to the log while enabled and appends each line to one label as coloured rich text.
 * Written maps the log's level to a line type, and HandleLog formats the line, fits the panel to
 * the text, scrolls, and trims the older half once enough lines have come. The colours must be in
 * place before the first line arrives, so OnCreate builds their map from the described fields.
 */
#include "game/debug/ConsoleViewer.h"

#include "engine/system/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"

namespace qel {

void ConsoleViewer::Describe(TypeBuilder<ConsoleViewer>& type)
{
    using T = ConsoleViewer;
    type.Field("fontSize", &T::fontSize)
        .Field("infoMessage", &T::infoMessage)
        .Field("assertMessage", &T::assertMessage)
        .Field("warningMessage", &T::warningMessage)
        .Field("errorMessage", &T::errorMessage)
        .Field("exceptionMessage", &T::exceptionMessage)
        .Field("scrollWindow", &T::scrollWindow)
        .Field("consoleRect", &T::consoleRect)
        .Field("consoleOutput", &T::consoleOutput)
        .Field("lineBuffer", &T::lineBuffer)
        .Field("collapseLog", &T::collapseLog);
}

void ConsoleViewer::OnCreate()
{
    logTypeColors = {{LogType::Assert, assertMessage},
                     {LogType::Error, errorMessage},
                     {LogType::Exception, exceptionMessage},
                     {LogType::Log, infoMessage},
                     {LogType::Warning, warningMessage}};
    if (consoleOutput)
        consoleOutput->fontSize = float(fontSize);
    ClearLog();
}

void ConsoleViewer::OnEnable()
{
    if (Log::Find())
        Log::Get().written.Add(this, &ConsoleViewer::Written);
}

void ConsoleViewer::OnDisable()
{
    if (Log::Find())
        Log::Get().written.RemoveAll(this);
    // The text is kept; the next handled line gives the panel its size back.
    if (consoleRect)
        consoleRect->setSize({});
}

void ConsoleViewer::Written(const LogLine& line)
{
    // The engine's exceptions reach the log as errors, and it makes no assertions.
    const LogType type = line.level == LogLevel::Error     ? LogType::Error
                         : line.level == LogLevel::Warning ? LogType::Warning
                                                           : LogType::Log;
    HandleLog(line.text, line.context, type);
}

void ConsoleViewer::ClearLog()
{
    if (consoleOutput)
        consoleOutput->setText("");
    currentBuffer = 0;
    // Without this, a collapsed log would hide the first line after a clear if it equalled the
    // last one before it.
    lastMessage.clear();
}

std::string ConsoleViewer::GetMessage(const std::string& message, LogType type)
{
    // A type missing from the map would be added with a default colour, so each LogType needs an
    // entry in OnCreate.
    return "<color=" + logTypeColors[type].hex() + ">" + message + "</color>\n";
}

void ConsoleViewer::HandleLog(const std::string& message, const std::string& /*stackTrace*/, LogType type)
{
    if (!consoleOutput)
        return;
    const std::string line = GetMessage(message, type);
    // Compares the formatted lines, so the same text in another colour still counts as new. Only
    // direct repeats collapse: A, A, B, A shows as A, B, A.
    if (!collapseLog || line != lastMessage) {
        consoleOutput->setText(consoleOutput->text() + line);
        lastMessage = line;
    }

    if (consoleRect)
        consoleRect->setSize(consoleOutput->preferredSize());
    // Moves only the vertical position and keeps the sideways one.
    if (scrollWindow)
        scrollWindow->setNormalisedPosition({scrollWindow->normalisedPosition().x, 0});

    if (++currentBuffer < lineBuffer)
        return;
    // With a lineBuffer of 50, the 50th line cuts the first 25 and the count goes on from 25, so
    // the next cut comes 25 lines later.
    const int dropped = lineBuffer / 2;
    const std::string_view text = consoleOutput->text();
    size_t start = 0;
    for (int piece = 0; piece < dropped && start < text.size(); ++piece) {
        const size_t end = text.find('\n', start);
        // If the line breaks run out, start lands on the end of the text, which stops the loop and
        // leaves the label empty.
        start = end == text.npos ? text.size() : end + 1;
    }
    consoleOutput->setText(std::string(text.substr(start)));
    currentBuffer = dropped;
}

}
