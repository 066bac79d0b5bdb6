/*
 * Makes scene objects by running a stored builder on a fresh, inactive object. Instantiating
 * activates the copy afterwards, while the prototype is built in the dormant scene and kept for
 * reading. Copies of a Template share one recipe, and with it the prototype.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Scene.h"

namespace vantoro {

struct Template::Recipe {
    std::string name;
    Builder builder;
    Ref<SceneObject> prototype;
};

Template::Template(std::string name, Builder builder)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder)})) {}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
    if (!recipe) throw std::logic_error("The template is not set");
    // Starts inactive so that the builder can add components and fill in their fields before any
    // of them is created and enabled.
    SceneObject& copy =
        parent ? parent->AddChild(recipe->name, false) : SceneObject::Create(recipe->name, false);
    recipe->builder(copy);
    return copy;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& copy = InstantiateInactive(parent);
    copy.SetActive(true);
    return copy;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& copy = InstantiateInactive(parent);
    // The pose is set before activation, so components already find the object in place when they
    // are enabled. The builder's scale is kept.
    copy.transform.SetPose(position, rotation);
    copy.SetActive(true);
    return copy;
}

const SceneObject& Template::Prototype() const {
    if (!recipe) throw std::logic_error("The template is not set");
    // Built on first request and reused, so the builder runs once for it. If the Ref has become
    // null, a new one is built.
    if (!recipe->prototype) {
        recipe->prototype = Scene::Dormant().AddRoot(recipe->name, false);
        recipe->builder(*recipe->prototype);
    }
    return *recipe->prototype;
}

}  // namespace vantoro
