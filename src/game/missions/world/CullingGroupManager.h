#pragma once

#include <memory>
#include <vector>

#include "app/startup/InitialisationObject.h"
#include "engine/math/Bounds.h"
#include "engine/render/CullingGroup.h"

class Camera;

/// A start-up job that gathers the scene's culling members, and from then on tells each when it enters or leaves the
/// view.
class CullingGroupManager : public InitialisationObject {
public:
    /// Its sphere is read once, when the job starts.
    class IStaticMember {
    public:
        virtual ~IStaticMember() = default;
        virtual Vector3 _pCullingPosition() const = 0;
        virtual float _pCullingRadius() const = 0;
        virtual void OnVisible() = 0;
        virtual void OnInvisible() = 0;
    };

    /// A component that moves, and whose box is therefore tested in every frame.
    class IDynamicMember {
    public:
        virtual ~IDynamicMember() = default;
        virtual Bounds _pBounds() const = 0;
        virtual bool _pIsVisible() const = 0;
        virtual void _pIsVisible(bool value) = 0;
        virtual bool _pWasVisible() const = 0;
        virtual void _pWasVisible(bool value) = 0;
        virtual void RegisterCullingMember() = 0;
        virtual void UnRegisterCullingMember() = 0;
        virtual void OnVisible() = 0;
        virtual void OnInvisible() = 0;
    };

    static void Describe(TypeBuilder<CullingGroupManager>& type);

    static void RegisterDynamicCullingMember(IDynamicMember* member);
    static void UnRegisterDynamicCullingMember(IDynamicMember* member);

    void startInitialising() override;

private:
    void OnFrame() override;
    void OnDestroy() override;

    void OnStateChanged(int index, bool isVisible);

    static inline std::vector<Ref<IStaticMember>> _staticMembers;
    static inline std::vector<Ref<IDynamicMember>> _dynamicMembers;

    /// For the dynamic members; by default the main camera.
    Ref<Camera> _camera;

    std::unique_ptr<CullingGroup> _group;
};
