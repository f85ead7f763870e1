#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Asset.h"

/// Designer data with an id that saved records refer to it by. An asset whose id is empty, or taken by another live
/// asset, gets a new one for this run.
class ScriptableObjectWithId : public DataAsset {
public:
    static void Describe(TypeBuilder<ScriptableObjectWithId>& type);

    /// Knows only the assets that have been loaded.
    static ScriptableObjectWithId* GetObjectWithId(const std::string& id);

    const std::string& _pId() const { return _id; }

    void OnBeforeSerialize() override { ProcessRegistration(*this); }

protected:
    void OnAfterDeserialize() override { ProcessRegistration(*this); }
    void OnEnable() override;
    void OnDestroy() override;

private:
    static void ProcessRegistration(ScriptableObjectWithId& obj);
    static void RepairRegistration(ScriptableObjectWithId& obj, const std::string& registeredId);
    static void RegisterObject(ScriptableObjectWithId& aID, bool replace = false);
    static void UnregisterObject(ScriptableObjectWithId& aID);
    static void GenerateInternalId(ScriptableObjectWithId& obj);

    std::string _id;
    /// The local time at which the id was generated; 0 for one that a designer gave.
    int64_t _createdAtTicks = 0;
    bool _internalIdWasUpdated = false;
};
