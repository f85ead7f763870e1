/*
 * Gives each object a slot and a generation in one shared table, by which handles tell whether it
 * still lives. Construction takes a free slot or adds one; `Retire` raises the generation, which
 * outdates existing handles, and frees the slot for reuse. Instance ids are counted separately and
 * do not return with the slot.
 */
#include "engine/core/EngineObject.h"

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace {

struct SlotTable {
    std::vector<uint32_t> generations{0};
    std::vector<EngineObject*> objects{nullptr};
    std::vector<uint32_t> free;
    int lastInstanceId = 0;
    int lastProvisionalId = 0;
    int madeAhead = 0;
};

/// Never destroyed, so that a static `Ref` can be read until the process ends.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

const uint32_t* ObjectHandle::_sGenerations = nullptr;

EngineObject::EngineObject() {
    SlotTable& table = Slots();
    // Ids of objects made ahead run -1, -2 and so on, leaving the main sequence untouched.
    _instanceId = table.madeAhead > 0 ? --table.lastProvisionalId : ++table.lastInstanceId;
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.objects.size()));
        table.generations.push_back(1);
        table.objects.push_back(nullptr);
        // Growing the vector may move its storage, and `IsAlive` reads through this pointer.
        ObjectHandle::_sGenerations = table.generations.data();
    }
    _handle = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
    table.objects[_handle.slot] = this;
}

EngineObject::~EngineObject() { Retire(); }

void EngineObject::Retire() {
    // Lets the destructor run after an earlier `Retire` without freeing the slot twice.
    if (!IsAlive()) return;
    SlotTable& table = Slots();
    ++table.generations[_handle.slot];
    table.objects[_handle.slot] = nullptr;
    table.free.push_back(_handle.slot);
}

const TypeInfo& EngineObject::Type() const {
    // Looked up on demand, as `typeid` inside the base constructor would name only `EngineObject`.
    // A type that is not found is searched for again next time.
    if (!_type) _type = Types::Find(typeid(*this));
    return _type ? *_type : TypeOf<EngineObject>();
}

EngineObject* EngineObject::Resolve(ObjectHandle handle) {
    return handle.IsAlive() ? Slots().objects[handle.slot] : nullptr;
}

int EngineObject::InstanceIdsGiven() { return Slots().lastInstanceId; }

void EngineObject::SkipInstanceIds(int count) { Slots().lastInstanceId += std::max(count, 0); }

EngineObject::MadeAhead::MadeAhead() { ++Slots().madeAhead; }

EngineObject::MadeAhead::~MadeAhead() { --Slots().madeAhead; }

void EngineObject::TakeNextInstanceId() { _instanceId = ++Slots().lastInstanceId; }

void ThrowNullReference() { throw NullReferenceError("The reference is not set, or its object has been destroyed"); }
