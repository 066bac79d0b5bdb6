/*
 * Implements a stack on a vector whose back is the top.
 */
#include "core/util/SceneObjectStack.h"

namespace vantoro {

SceneObjectStack::SceneObjectStack(int initialCapacity) {
    if (initialCapacity < 0) throw std::out_of_range("N");
    _array.reserve(initialCapacity);
}

Ref<SceneObject> SceneObjectStack::Pop() {
    // Peek throws on an empty stack, which keeps pop_back from running without an element.
    const Ref<SceneObject> top = Peek();
    _array.pop_back();
    return top;
}

Ref<SceneObject> SceneObjectStack::Peek() const {
    if (_array.empty()) throw std::logic_error("InvalidOperation_EmptyStack");
    return _array.back();
}

}  // namespace vantoro
