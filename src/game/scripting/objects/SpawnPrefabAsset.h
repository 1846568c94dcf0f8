#pragma once

#include "engine/data/Template.h"
#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class SpawnPrefabBehaviour;

/// Marks a spawned object, which goes when the scene that it was made in is unloaded.
class SpawnedObject final : public Component {
public:
    static void Describe(TypeBuilder<SpawnedObject>& type);

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string _sceneName;
};

/// Spawns random templates around a point, the head or a hand, and keeps only so many of them.
struct SpawnPrefabAsset final : TimelineAssetBase<SpawnPrefabBehaviour> {
    enum class SpawnPrefabPositionMode { Object = 0, Headset = 1, ControllerLeft = 2, ControllerRight = 3 };

    static void Describe(TypeBuilder<SpawnPrefabAsset>& type);

    void OnLoaded() override;

    std::vector<TemplatePtr> _prefabToSpawn;  ///< Each spawn is one of them, at random.
    int _prefabPoolSize = 10;                 ///< The most spawns alive at once. The earliest go first.
    SpawnPrefabPositionMode _positionMode = SpawnPrefabPositionMode::Object;
    SceneReference<Transform> _objectPosition;
    Vec3 _offset{0};           ///< Along the world's axes.
    Vec3 _randomSpawnArea{0};  ///< The size of a box around the offset point.
    bool _orientationAsObject = false;
    Vec3 _minRandomAngle{0};
    Vec3 _maxRandomAngle{0};
    int _numOfPrefabsToSpawn = 0;  ///< For each enter.
    bool _createInsideParent = false;

    /// Shared by every director that plays the timeline, and across plays.
    std::shared_ptr<std::vector<Ref<Transform>>> _pool;
};

class SpawnPrefabBehaviour final : public TimelineBehaviour<SpawnPrefabAsset> {
public:
    void Setup();

private:
    void OnInitialize() override { Setup(); }
    void OnBehaviourEnter(const PlayableFrame&) override;
    Transform* SpawnTransform() const;
    void Pool(Transform& spawn) const;

    std::vector<TemplatePtr> _prefabToSpawn;
    SpawnPrefabAsset::SpawnPrefabPositionMode _positionMode = SpawnPrefabAsset::SpawnPrefabPositionMode::Object;
    Ref<Transform> _objectPosition;
    Vec3 _offset{0};
    Vec3 _randomSpawnArea{0};
    bool _orientationAsObject = false;
    Vec3 _minRandomAngle{0};
    Vec3 _maxRandomAngle{0};
    int _numOfPrefabsToSpawn = 0;
    bool _createInsideParent = false;
    std::shared_ptr<std::vector<Ref<Transform>>> _pool;
};

}
