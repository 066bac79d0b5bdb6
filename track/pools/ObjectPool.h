#pragma once

#include "core/util/SceneObjectStack.h"
#include "engine/scene/Template.h"

namespace vantoro {

/// Inactive copies of a template, kept for reuse. The last one in is the first one out.
class ObjectPool {
public:
    /// An object made active, or null when the pool is empty.
    SceneObject* GetObject();
    /// Deactivates the object and keeps it, or destroys it when the pool is full.
    void PushObject(SceneObject& gameObj);
    void CreateElements(int number);
    void PrepareElementsMethod() { CreateElements(PrepareElements); }
    /// Destroys every object held.
    void ClearPool();
    int CurrentPoolElements() const { return objectStack.Count(); }

    Template template_;
    int maxPoolSize = 0;
    int PrepareElements = 0;  ///< Copies to make in advance.
    Ref<SceneObject> parentTransformForElements;
    /// New copies are active for a moment, so that what they set up on first use is not paid for in a run.
    bool warmUp = true;

private:
    SceneObjectStack objectStack;
};

}  // namespace vantoro
