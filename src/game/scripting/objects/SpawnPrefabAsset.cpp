/*
 * Creates objects from randomly picked templates when a clip is entered, placing each by a
 * transform, an offset and a random spread. The behaviour copies the asset's settings but shares
 * its pool, which OnLoaded has to build before Setup takes the pointer. Each spawn gets a
 * component that destroys it with its scene, and then a pool slot, which may push out an older
 * spawn.
 */
#include "game/scripting/objects/SpawnPrefabAsset.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Random.h"
#include "game/core/loading/LoadGameScene.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void SpawnedObject::Describe(TypeBuilder<SpawnedObject>& type)
{
    type.Field("_sceneName", &SpawnedObject::_sceneName);
}

void SpawnedObject::OnCreate()
{
    // The name is taken once, so moving the object to another scene later does not change which
    // unload destroys it.
    if (const Scene* scene = object().scene())
        _sceneName = scene->name();
    Scenes::Get().sceneUnloaded.Add(this, [this](Scene& scene) {
        if (scene.name() == _sceneName)
            object().Destroy();
    });
}

void SpawnedObject::OnDestroy()
{
    // The handler captures this component, so it must not outlive it.
    Scenes::Get().sceneUnloaded.RemoveAll(this);
}

void SpawnPrefabAsset::Describe(TypeBuilder<SpawnPrefabAsset>& type)
{
    using T = SpawnPrefabAsset;
    type.Base<TimelineAssetNamed>()
        .Field("_prefabToSpawn", &T::_prefabToSpawn)
        .Field("_prefabPoolSize", &T::_prefabPoolSize)
        .Field("_positionMode", &T::_positionMode)
        .Field("_objectPosition", &T::_objectPosition)
        .Field("_offset", &T::_offset)
        .Field("_randomSpawnArea", &T::_randomSpawnArea)
        .Field("_orientationAsObject", &T::_orientationAsObject)
        .Field("_minRandomAngle", &T::_minRandomAngle)
        .Field("_maxRandomAngle", &T::_maxRandomAngle)
        .Field("_numOfPrefabsToSpawn", &T::_numOfPrefabsToSpawn)
        .Field("_createInsideParent", &T::_createInsideParent);
}

void SpawnPrefabAsset::OnLoaded()
{
    TimelineAssetNamed::OnLoaded();
    // The extra slot takes a new spawn before an older one is removed. The clamp matters because a
    // size below -1 would otherwise turn into a huge unsigned count.
    _pool = std::make_shared<std::vector<Ref<Transform>>>(std::max(_prefabPoolSize, 0) + 1);
}

void SpawnPrefabBehaviour::Setup()
{
    const SpawnPrefabAsset& authored = asset();
    _prefabToSpawn = authored._prefabToSpawn;
    _positionMode = authored._positionMode;
    _objectPosition = Resolve(authored._objectPosition);
    _offset = authored._offset;
    _randomSpawnArea = authored._randomSpawnArea;
    _orientationAsObject = authored._orientationAsObject;
    _minRandomAngle = authored._minRandomAngle;
    _maxRandomAngle = authored._maxRandomAngle;
    _numOfPrefabsToSpawn = authored._numOfPrefabsToSpawn;
    _createInsideParent = authored._createInsideParent;
    _pool = authored._pool;
}

Transform* SpawnPrefabBehaviour::SpawnTransform() const
{
    using enum SpawnPrefabAsset::SpawnPrefabPositionMode;
    switch (_positionMode) {
    case Object: return _objectPosition.get();
    case Headset: return PlayerRig::headset();
    case ControllerLeft: return PlayerRig::controller(Hand::Left);
    case ControllerRight: return PlayerRig::controller(Hand::Right);
    }
    return nullptr;
}

void SpawnPrefabBehaviour::OnBehaviourEnter(const PlayableFrame&)
{
    for (int n = 0; n < _numOfPrefabsToSpawn; ++n) {
        if (_prefabToSpawn.empty())
            return;
        const TemplatePtr& prefab = _prefabToSpawn[Random::Range(0, int(_prefabToSpawn.size()))];
        Transform* at = SpawnTransform();
        // Either one missing ends the whole enter: spawns already made stay, and the rest are not
        // tried.
        if (!at || !prefab)
            return;

        Quat rotation;
        if (_orientationAsObject) {
            rotation = at->rotation();
        } else {
            // Each axis draws its own value: from 0 to 90, a draw of 0.5 gives 45.
            Vec3 angles;
            for (int axis = 0; axis < 3; ++axis)
                angles[axis] =
                    _minRandomAngle[axis] + (_maxRandomAngle[axis] - _minRandomAngle[axis]) * Random::Value();
            rotation = Euler(angles);
        }

        if (LoadGameScene* loader = LoadGameScene::instance())
            loader->SetActiveScene();

        Vec3 position = at->position() + _offset;
        // A size of 4 on an axis moves the spawn by -2 to 2 along it.
        for (int axis = 0; axis < 3; ++axis)
            position[axis] += Random::Range(-_randomSpawnArea[axis] / 2, _randomSpawnArea[axis] / 2);

        Object& spawn = Instantiate(prefab, {position, rotation});
        if (_createInsideParent)
            spawn.AddComponent<ParentConstraint>().AddSource(*at, 0);
        spawn.AddComponent<SpawnedObject>();
        if (_pool)
            Pool(spawn.transform());
    }
}

void SpawnPrefabBehaviour::Pool(Transform& spawn) const
{
    std::vector<Ref<Transform>>& pool = *_pool;
    const size_t size = pool.size();
    const auto free = std::ranges::find_if(pool, [](const Ref<Transform>& slot) { return !slot; });
    if (free == pool.end())
        return;
    *free = spawn;

    // Make room for the next: the earliest spawn that is not held still by a kinematic body goes.
    const size_t stored = size_t(free - pool.begin());
    // With three slots, spawns A and B fill 0 and 1. C takes 2, the walk wraps to slot 0 and A
    // goes, so D later lands in 0 and B goes. An empty slot met on the way means there is room
    // already, and nothing is destroyed.
    for (size_t step = 1; step < size; ++step) {
        Ref<Transform>& slot = pool[(stored + step) % size];
        if (!slot)
            return;
        const auto* body = slot->object().GetComponent<RigidBody>();
        if (body && body->isKinematic())
            continue;
        slot->object().Destroy();
        // Cleared at once, so that the next search sees the slot as free.
        slot = nullptr;
        return;
    }
}

}
