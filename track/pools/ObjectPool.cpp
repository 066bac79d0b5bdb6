/*
 * Hands out objects from a stack and takes them back, switching them on and off on the way.
 */
#include "track/pools/ObjectPool.h"

namespace vantoro {

SceneObject* ObjectPool::GetObject() {
    if (objectStack.Count() == 0) return nullptr;
    const Ref<SceneObject> object = objectStack.Pop();
    object->SetActive(true);
    return object.Get();
}

void ObjectPool::PushObject(SceneObject& gameObj) {
    gameObj.SetActive(false);
    if (objectStack.Count() < maxPoolSize)
        objectStack.Push(gameObj);
    else
        gameObj.Destroy();
}

void ObjectPool::CreateElements(int number) {
    if (!template_) return;
    for (int made = 0; made < number; ++made) {
        SceneObject& copy = template_.InstantiateInactive(parentTransformForElements.Get());
        if (warmUp) copy.SetActive(true);
        // Going through PushObject keeps the limit: with a maxPoolSize of 5 and 3 held, asking for
        // 4 leaves 5 and destroys 2.
        PushObject(copy);
    }
}

void ObjectPool::ClearPool() {
    while (objectStack.Count() > 0) Ref<SceneObject>(objectStack.Pop())->DestroyNow();
}

}  // namespace vantoro
