#pragma once

#include <functional>
#include <vector>

#include "app/pools/IObjectInstantiator.h"
#include "engine/scene/SceneObject.h"

namespace KorviEngine {

/// Takes objects from a source, places and tracks them, and gives them back. Its owner, source and spawn points are
/// components of other objects.
class ObjectSpawner : public Component {
public:
    class IOwner {
    public:
        virtual ~IOwner() = default;

        virtual void OnSpawned(SceneObject* obj) = 0;
        virtual void OnDespawn(SceneObject* obj) = 0;
    };

    /// A component on a spawned object.
    class ISpawnObject {
    public:
        virtual ~ISpawnObject() = default;

        virtual SceneObject* _pGameObject() const = 0;
        virtual ObjectSpawner* _pSpawner() const = 0;
        virtual void _pSpawner(ObjectSpawner* spawner) = 0;
        virtual void OnSpawned() = 0;
        virtual void OnDespawn() = 0;
    };

    class ISpawnPoints {
    public:
        virtual ~ISpawnPoints() = default;

        /// `position` comes in as the spawner's own. False when no point can be chosen.
        virtual bool ChooseSpawnPoint(Vector3& position) = 0;
    };

    class SimpleSpawnPoint : public ISpawnPoints {
    public:
        explicit SimpleSpawnPoint(Vector3 pos = {}) : _pos(pos) {}

        bool ChooseSpawnPoint(Vector3& position) override {
            position = _pos;
            return true;
        }

        Vector3 _pos;
    };

    using DOnSpawned = std::function<void(SceneObject*)>;

    static constexpr char LOG_TAG[] = "[ObjectSpawner] ";

    static void Describe(TypeBuilder<ObjectSpawner>& type);

    bool _pIsValid() const { return _objectInstantiatorInt != nullptr; }

    SceneObject* SpawnObject(Vector3 spawnPos);
    void SpawnObjects(int count, Vector3 spawnPos, const DOnSpawned& onSpawned = nullptr);
    /// Without points of its own a call uses the default ones, and without those the spawner's position.
    void SpawnObjects(int count, ISpawnPoints* spawnPoints, const DOnSpawned& onSpawned = nullptr);
    void DespawnObject(SceneObject* obj);
    void DespawnAll();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct ObjectData {
        Ref<SceneObject> _gameObject;
        Ref<ISpawnObject> _spawnObject;
    };

    bool CheckCanSpawn() const;
    void WarnOfFailure(std::string_view text) const;
    SceneObject* SpawnObjectInt(Vector3 spawnPos, const DOnSpawned& onSpawned);
    std::vector<ObjectData>::iterator FindRecord(const SceneObject* obj);
    void NotifyDespawn(ObjectData record);

    Ref<SceneObject> _owner;
    Ref<SceneObject> _objectInstantiator;
    Ref<SceneObject> _objectContainer;
    Ref<SceneObject> _defaultSpawnPoints;
    bool _isFailedSpawnError = false;

    Ref<IOwner> _ownerInt;
    Ref<IObjectInstantiator> _objectInstantiatorInt;
    Ref<ISpawnPoints> _defaultSpawnPointsInt;
    std::vector<ObjectData> _objects;
    bool _isCheckRespawn = false;
};

/// A source that copies a template, and destroys the copies.
class BasicPrefabInstantiator : public Component, public IObjectInstantiator {
public:
    static void Describe(TypeBuilder<BasicPrefabInstantiator>& type);

    EngineObject* CreateInstance() override { return _prefab ? &Instantiate(*_prefab) : nullptr; }
    void DestroyInstance(EngineObject* inst) override { Destroy(inst); }
    bool _pCanReuseInstances() const override { return false; }

private:
    Ref<SceneObject> _prefab;
};

namespace SpawnObjectUtils {

/// Has the object's spawner, if it has one, take it back.
void Despawn(ObjectSpawner::ISpawnObject& spawnObj);

}  // namespace SpawnObjectUtils
}  // namespace KorviEngine
