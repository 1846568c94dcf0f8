#pragma once

#include "engine/scene/Component.h"

namespace qel {

class PlayableDirector;
class StealthAgent;
class StealthObject;

/// Agents that share an alert: the most alert member picks one of three timelines, and a member that has watched an
/// enemy for long enough sends all the others to look.
class StealthAgentGroup final : public Component {
public:
    enum class AlertLevel { Normal = 0, Spotted = 1, Alert = 2 };

    static void Describe(TypeBuilder<StealthAgentGroup>& type);

    AlertLevel currentAlertLevel() const { return _currentAlertLevel; }

    void AlertGroup(StealthObject* target);
    void SwitchLevel(AlertLevel level);

    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<Ref<StealthAgent>> _group;
    Ref<PlayableDirector> _normalTimeline;
    Ref<PlayableDirector> _spottedTimeline;
    Ref<PlayableDirector> _alertedTimeline;

    AlertLevel _currentAlertLevel = AlertLevel::Normal;
};

}
