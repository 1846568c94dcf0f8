#pragma once

#include "engine/ui/controls/Selectable.h"

namespace qel {

/// Gives a button one of several ways for the stick to lead from it.
class NavigationHelper final : public Component {
public:
    static void Describe(TypeBuilder<NavigationHelper>& type);

    /// An index beyond the list changes nothing.
    void SetNavigation(int navigationIndex);

private:
    Selectable* targetButton();

    std::vector<Selectable::Navigation> _navigationOptions;
    Ref<Selectable> _targetButton;  ///< The one beside it unless it is given another.
};

/// The systems that a build may run on.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, Android, PS4 };

/// This build's.
inline constexpr RuntimePlatform kRunningPlatform = RuntimePlatform::LinuxPlayer;

/// Gives a button the navigation meant for the platform that the game runs on.
class PlatformNavigationHelper final : public Component {
public:
    struct PlatformNavigation {
        static void Describe(TypeBuilder<PlatformNavigation>& type);

        RuntimePlatform _platform = RuntimePlatform::LinuxPlayer;
        Selectable::Navigation _navigation;
    };

    static void Describe(TypeBuilder<PlatformNavigationHelper>& type);

    void OnFirstFrame() override;

private:
    std::vector<PlatformNavigation> _platformNavigations;
    Ref<Selectable> _targetButton;
};

}
