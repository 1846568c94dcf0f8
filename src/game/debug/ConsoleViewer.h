#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace qel {

class Label;
class Rectangle;
class ScrollView;
struct LogLine;

/// Shows the log's lines in a scrolling panel, coloured by their kind.
class ConsoleViewer : public Component {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    static void Describe(TypeBuilder<ConsoleViewer>& type);

    virtual void SetCollapse(bool state) { collapseLog = state; }
    virtual void ClearLog();

    /// The line as the panel shows it, with its line break.
    virtual std::string GetMessage(const std::string& message, LogType type);
    virtual void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    int fontSize = 14;
    Colour infoMessage = kBlack;
    Colour assertMessage = kBlack;
    Colour warningMessage = kYellow;
    Colour errorMessage = kRed;
    Colour exceptionMessage = kRed;
    Ref<ScrollView> scrollWindow;
    Ref<Rectangle> consoleRect;
    Ref<Label> consoleOutput;
    int lineBuffer = 50;  ///< Lines. When so many have come, the older half goes.
    bool collapseLog = false;

    std::map<LogType, Colour> logTypeColors;
    int currentBuffer = 0;  ///< Lines added since the last trim.
    std::string lastMessage;

private:
    void Written(const LogLine& line);
};

}
