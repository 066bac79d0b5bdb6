#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vantoro {

struct Scene;

/// A named node of a scene, with a pose, children and components. Its parent or its scene owns it;
/// everyone else keeps a Ref.
class SceneObject final : public Object {
public:
    /// A root object of the scene being loaded, or else of the current scene.
    static SceneObject& Create(std::string name, bool active = true);
    /// The child starts on this object's layer.
    SceneObject& AddChild(std::string name, bool active = true);

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0 to 31. Set it before colliders are enabled.
    Transform transform{*this};

    /// Unique among the objects of this engine, and the same from run to run.
    int Id() const { return id; }

    /// On an active object the component is created and enabled before this returns. Scenes and
    /// templates are built inactive, so there the fields can be filled in afterwards.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Searches this object, then its descendants depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children)
            if (T* found = child->GetInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(std::vector<T*> found = {}) const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const auto& child : children) found = child->GetAllInChildren<T>(std::move(found));
        return found;
    }
    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// Calls `call(Component&)` for each component, logging what it throws.
    template <class Call>
    void ForEachComponent(Call&& call) {
        for (std::size_t i = 0; i < components.size() && !destroyed; ++i)
            Guarded([&] { call(*components[i]); });
    }

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself, with all its ancestors, in a scene that has been activated.
    bool ActiveInScene() const { return activeInScene; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    /// Keeps the local pose. Null makes it a root of its scene.
    void SetParent(SceneObject* newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// The first descendant of that name, depth first, or null.
    SceneObject* FindDescendant(std::string_view wanted) const;
    /// Moves it among its parent's children; 0 is first.
    void SetSiblingIndex(int index);
    /// Its root object stays when its scene is unloaded.
    void KeepAcrossScenes();

    /// Destroys it with its descendants at the end of this frame's updates.
    void Destroy();
    /// The same at once. Its memory stays until the end of the frame, so a component may do it to itself.
    void DestroyNow();

    /// Use Create or AddChild.
    SceneObject(std::string name, bool active);

private:
    friend class Transform;
    friend struct Scene;
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    void Attach(std::unique_ptr<Component> component);
    Siblings& OwnSiblings();
    std::unique_ptr<SceneObject> Detach();
    SceneObject& Root();
    void RefreshActive();
    void SpreadActive();
    void ReconcileComponents();
    void RaiseDestroyed();
    void ExpireAll();

    Scene* scene = nullptr;  // Set on roots only.
    SceneObject* parent = nullptr;
    Siblings children;
    std::vector<std::unique_ptr<Component>> components;
    int id;
    bool activeSelf, activeInScene = false, destroyed = false;
};

inline Transform& Component::GetTransform() const { return owner->transform; }

}  // namespace vantoro
