#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace qel {

class Label;

/// A panel of plain log lines that other components write to. It starts hidden.
class QuestOnScreenLog final : public Component {
public:
    static void Describe(TypeBuilder<QuestOnScreenLog>& type);

    void Log(const std::string& message);
    void LogError(const std::string& message);

    /// "{0}" and onwards stand for the values.
    void LogFormat(std::string_view format, std::span<const std::string> values);
    void LogErrorFormat(std::string_view format, std::span<const std::string> values);

    void OnCreate() override { object().SetActive(false); }

private:
    Ref<Label> log;
};

}
