#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace vantoro {

/// The recipe of a scene object, from which any number of copies are made. Cheap to pass by value.
class Template {
public:
    /// Fills in a new, still inactive object: components, children and their references to each other.
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return recipe != nullptr; }

    /// A new active copy, with the local pose that the builder gave it.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// A new active copy at a world pose.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;
    /// A new copy that has not been active yet.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;
    /// A copy that is never activated, for reading what every copy starts with.
    const SceneObject& Prototype() const;

private:
    struct Recipe;
    std::shared_ptr<Recipe> recipe;
};

}  // namespace vantoro
