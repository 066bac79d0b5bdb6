/*
 * Keeps the tree of scene objects: who owns whom, which are active, and how they are destroyed. An
 * object is owned by its parent's children or, as a root, by its scene's roots. Changes first
 * spread the active flags through the subtree, then let components raise their events through
 * Reconcile. Events may change the tree, so the loops that raise them allow for lists that change
 * under them.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace vantoro {
namespace {

/// Visits every object of a list that the visits may change. After a change it starts over, so a
/// second visit must do no harm.
template <class Visit>
void VisitAll(std::vector<std::unique_ptr<SceneObject>>& objects, Visit visit) {
    for (std::size_t i = 0; i < objects.size();) {
        SceneObject* object = objects[i].get();
        visit(*object);
        // The old pointer is only compared, as the object may be gone. If visiting b in a, b, c
        // removes a, place 1 now holds c, so the walk goes back to 0.
        i = i < objects.size() && objects[i].get() == object ? i + 1 : 0;
    }
}

}  // namespace

SceneObject::SceneObject(std::string name, bool active)
    : name(std::move(name)), id(Scene::NextObjectId()), activeSelf(active) {}

SceneObject& SceneObject::Create(std::string name, bool active) {
    return Scene::Receiving().AddRoot(std::move(name), active);
}

SceneObject& SceneObject::AddChild(std::string childName, bool active) {
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(std::move(childName), active));
    child.parent = this;
    child.layer = layer;
    // Needs the parent set above. No component has to be told, as a new object has none.
    child.SpreadActive();
    return child;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Set first, because Reconcile may raise OnCreate, which can ask for the object.
    component->owner = this;
    components.emplace_back(std::move(component))->Reconcile();
}

// Goes depth first: a match below the first child is found before a second child of that name. The
// object itself is not tested.
SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        if (SceneObject* found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActive();
}

// The whole subtree's flags change before any component is told, so each sees the finished state.
void SceneObject::RefreshActive() {
    const bool before = activeInScene;
    SpreadActive();
    if (activeInScene != before) ReconcileComponents();
}

void SceneObject::SpreadActive() {
    const bool active = activeSelf && !destroyed && (parent ? parent->activeInScene : scene && scene->active);
    // Children depend on this flag and their own state, so when it stays the same, the subtree is
    // already right.
    if (active == activeInScene) return;
    activeInScene = active;
    // Routines end here, before any component hears OnDisable.
    if (!active) RoutineRunner::Current().StopAllOn(*this);
    for (const auto& child : children) child->SpreadActive();
}

void SceneObject::ReconcileComponents() {
    // Goes by index, because an event may add components and so move the list.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Reconcile();
    VisitAll(children, [](SceneObject& child) { child.ReconcileComponents(); });
}

SceneObject::Siblings& SceneObject::OwnSiblings() { return parent ? parent->children : scene->roots; }

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

// The caller becomes the owner. Until a parent or scene is set again, OwnSiblings must not be
// called, as it would have neither to go by.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Siblings& siblings = OwnSiblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    scene = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent || destroyed) return;
    // Checked before anything changes, so a refused move leaves the tree as it was.
    for (const SceneObject* above = newParent; above; above = above->parent)
        if (above == this) throw std::logic_error("\"" + name + "\" cannot be put under itself");

    // Read before Detach clears it. With a null parent the object becomes a root of the scene it
    // was already in.
    Scene* const home = Root().scene;
    auto self = Detach();
    parent = newParent;
    scene = newParent ? nullptr : home;
    OwnSiblings().push_back(std::move(self));
    transform.Moved();
    RefreshActive();
    ForEachComponent([](Component& component) { component.OnReparented(); });
}

void SceneObject::SetSiblingIndex(int index) {
    Siblings& siblings = OwnSiblings();
    const auto from = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Out of range means the nearest end: with four siblings, -1 gives 0 and 9 gives 3.
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // The others keep their order. Moving a in a, b, c, d to 2 gives b, c, a, d; moving d to 1
    // gives a, d, b, c.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    ForEachComponent([](Component& component) { component.OnReparented(); });
}

// Moves the whole tree, whichever of its objects is asked.
void SceneObject::KeepAcrossScenes() {
    SceneObject& root = Root();
    if (root.destroyed || root.scene == &Scene::Lasting()) return;
    Scene::Lasting().roots.push_back(root.Detach());
    // Must follow Detach, which clears the scene, and precede RefreshActive, which reads it.
    root.scene = &Scene::Lasting();
    root.RefreshActive();
}

void SceneObject::Destroy() { Scene::DestroyLater(*this); }

void SceneObject::DestroyNow() {
    if (destroyed) return;
    destroyed = true;
    // With destroyed set, the subtree counts as inactive, so OnDisable comes before OnDestroy.
    RefreshActive();
    RaiseDestroyed();
    ExpireAll();
    // Only handed over for freeing, since this method, and perhaps an event of the object, is
    // still running.
    Scene::FreeLater(Detach());
}

void SceneObject::RaiseDestroyed() {
    destroyed = true;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // Clearing the flag first limits OnDestroy to one call, even when VisitAll comes by again.
        // A component that was never created hears nothing.
        if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
    }
    VisitAll(children, [](SceneObject& child) { child.RaiseDestroyed(); });
}

void SceneObject::ExpireAll() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireAll();
}

SceneObject& Scene::AddRoot(std::string objectName, bool objectActive) {
    SceneObject& root =
        *roots.emplace_back(std::make_unique<SceneObject>(std::move(objectName), objectActive));
    root.scene = this;
    root.SpreadActive();
    return root;
}

void Scene::Activate() {
    active = true;
    // Events may destroy or move roots, so the walk uses its own list of references and skips
    // those that have expired. All roots have their flags before the first event.
    std::vector<Ref<SceneObject>> inOrder;
    for (const auto& root : roots) {
        root->SpreadActive();
        inOrder.push_back(root.get());
    }
    for (const Ref<SceneObject>& root : inOrder)
        if (root) root->ReconcileComponents();
}

// Each DestroyNow takes its root off the list. Reading the end anew also catches roots that events
// add meanwhile.
void Scene::DestroyObjects() {
    while (!roots.empty()) roots.back()->DestroyNow();
}

}  // namespace vantoro
