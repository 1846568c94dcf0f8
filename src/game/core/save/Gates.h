#pragma once

#include "engine/scene/Component.h"
#include "game/text/TextLocalisedUI.h"

// Components that show what the save record holds. Each looks at it whenever it is enabled.

namespace qel {

class NavigationHelper;

/// Shows one object or another, for each of its features.
class FeatureUnlockEnable final : public Component {
public:
    struct Feature {
        static void Describe(TypeBuilder<Feature>& type);

        std::string _featureName;
        Ref<Transform> _enabled;   ///< Active if it is unlocked.
        Ref<Transform> _disabled;  ///< Active if it is not.
    };

    static void Describe(TypeBuilder<FeatureUnlockEnable>& type);

    void OnEnable() override;

private:
    std::vector<Feature> _feature;
};

/// The button beside it works only if there is a snapshot and the feature is unlocked.
class FeatureUnlockedEnable final : public Component {
public:
    static void Describe(TypeBuilder<FeatureUnlockedEnable>& type);

    void OnEnable() override;

private:
    std::string _feature;
};

/// The button beside it works only if there is a snapshot.
class SaveStateExistsEnable final : public Component {
public:
    static void Describe(TypeBuilder<SaveStateExistsEnable>& type);

    void OnEnable() override;

private:
    bool _requireGameProgress = false;  ///< The snapshot must also name a level.
};

/// Counts how many of some hidden objects have been found.
class CollectablesUIHelper final : public Component {
public:
    static void Describe(TypeBuilder<CollectablesUIHelper>& type);

    /// As "3/8".
    std::string countText() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<std::string> _possibleCollectables;
    int _currentNumberOfCollectables = 0;
    Ref<TextPartiallyLocalisedUI> _text;
};

/// Chooses between two ways through a menu, by whether a feature is unlocked.
class NavigationBehaviourUnlockHelper final : public Component {
public:
    static void Describe(TypeBuilder<NavigationBehaviourUnlockHelper>& type);

    int navigationIndex() const;

    void OnEnable() override;

private:
    std::string _unlockFeatureName;
    int _lockedIndex = 0;
    int _unlockedIndex = 0;
    std::vector<Ref<NavigationHelper>> _navigationHelpers;
};

}
