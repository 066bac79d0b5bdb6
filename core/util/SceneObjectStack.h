#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace vantoro {

/// Last in, first out. Its storage doubles when full.
class SceneObjectStack {
public:
    explicit SceneObjectStack(int initialCapacity = _defaultCapacity);

    int Count() const { return static_cast<int>(_array.size()); }
    void Push(Ref<SceneObject> obj) { _array.push_back(obj); }
    Ref<SceneObject> Pop();
    Ref<SceneObject> Peek() const;
    void Clear() { _array.clear(); }

private:
    static constexpr int _defaultCapacity = 10;
    std::vector<Ref<SceneObject>> _array;
};

}  // namespace vantoro
