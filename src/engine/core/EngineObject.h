#pragma once

#include <cstdint>
#include <string>

struct TypeInfo;

/// Names an engine object without keeping it alive. Slot 0 never holds one.
struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && _sGenerations[slot] == generation; }
    bool operator==(const ObjectHandle&) const = default;

private:
    friend class EngineObject;
    static const uint32_t* _sGenerations;
};

/// The base of everything that a `Ref` can name: scene objects, components and assets.
class EngineObject {
public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    virtual const std::string& Name() const = 0;

    /// Tells a developer which object this is.
    virtual std::string DebugName() const { return Name(); }

    /// The description of this object's own class.
    const TypeInfo& Type() const;
    ObjectHandle Handle() const { return _handle; }

    /// Rises with every object made, and is never used twice. Below 0 for one made ahead that is not yet numbered.
    int InstanceId() const { return _instanceId; }

    /// False from the moment of destruction; the memory itself stays until the frame's end.
    bool IsAlive() const { return _handle.IsAlive(); }

    /// The live object behind a handle, or null.
    static EngineObject* Resolve(ObjectHandle handle);
    /// How many instance ids have been given so far.
    static int InstanceIdsGiven();
    /// Passes over ids, for a pool that shows a kept copy where a new one used to be made: what is made after it then
    /// gets the id that it would have had, and whatever that id seeds stays the same.
    static void SkipInstanceIds(int count);

    /// While one lives, the objects made are made ahead of their use: each takes a provisional id below 0, and the
    /// sequence goes on as if they had not been made, until `TakeNextInstanceId` numbers them where they come into use.
    class MadeAhead {
    public:
        MadeAhead();
        ~MadeAhead();
        MadeAhead(const MadeAhead&) = delete;
        MadeAhead& operator=(const MadeAhead&) = delete;
    };
    /// Gives an object made ahead the id that an object made now would get.
    void TakeNextInstanceId();

protected:
    /// Makes every `Ref` to this object read as null.
    void Retire();

private:
    ObjectHandle _handle;
    int _instanceId;
    mutable const TypeInfo* _type = nullptr;
};
