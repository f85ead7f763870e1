#pragma once

#include <span>

#include "engine/math/Bounds.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

class Material;
class Mesh;
class SceneObject;

/// Draws a mesh with a material while it is enabled.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// In no particular order.
    static std::span<Renderer* const> Active();

    Mesh* SharedMesh() const { return _mesh; }
    void SetMesh(Mesh* mesh);

    /// Null stands for `Material::Default`.
    Material* SharedMaterial() const { return _material; }
    void SetMaterial(Material* material);

    const PropertyBlock& Properties() const { return _properties; }
    void SetProperties(const PropertyBlock& properties) { _properties = properties; }

    /// Multiplies the colours; an alpha below 1 fades the whole.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// Covers the lit surface by as much as its alpha.
    Color Flash() const { return _flash; }
    void SetFlash(Color flash) { _flash = flash; }

    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }

    /// Whether a blended mark is drawn over the world's effects, and the half of it that lies before its object's
    /// origin, as the eye sees it, over all that stands before it too: a ring on the ground round a character then
    /// shows through the crowd and the smoke, while its far half stays behind the character that stands in it.
    bool ShowsThrough() const { return _showsThrough; }
    /// In metres; 0 for none. Farther than this from the eye, a mark that shows through grows so that on the screen it
    /// keeps the size that it has there: a wide look at the scene keeps the player's ring as large as play shows it.
    float HeldSizeBeyond() const { return _heldSizeBeyond; }
    /// For a mark that shows through: the figure that it stands round, or null. Where other things hide the figure's
    /// meshes or the mark's far half, they are drawn over them, the meshes flat in `RevealColor`, so that the figure
    /// can be found under a roof or in a crowd; where they are in view, they are drawn as they are.
    SceneObject* Reveals() const { return _reveals; }
    Color RevealColor() const { return _revealColor; }

    virtual Bounds WorldBounds() const = 0;

    /// Running, and within the view of some active camera.
    bool IsVisible() const;

    /// Where each of the mesh's bones has carried it, as a matrix from the mesh's space to the world's. Empty when the
    /// mesh simply follows its object.
    virtual std::span<const Matrix4> Pose() const { return {}; }

private:
    void OnEnable() final;
    void OnDisable() final;

    Ref<Mesh> _mesh;
    Ref<Material> _material;
    Color _tint = Color::White();
    Color _flash = Color::Clear();
    bool _castsShadows = true;
    bool _showsThrough = false;
    float _heldSizeBeyond = 0;
    Ref<SceneObject> _reveals;
    Color _revealColor = Color::White();
    PropertyBlock _properties;
    size_t _activeIndex = 0;
};
