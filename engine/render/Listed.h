#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantoro {

/// A component of which the renderer can list the live ones, in the order they were enabled.
template <class T>
class Listed : public Component {
public:
    ~Listed() override { std::erase(list, self); }
    static const std::vector<T*>& Live() { return list; }

    void OnEnable() final { list.push_back(self = static_cast<T*>(this)); }
    void OnDisable() final { std::erase(list, self); }

private:
    static inline std::vector<T*> list;
    T* self = nullptr;
};

}  // namespace vantoro
