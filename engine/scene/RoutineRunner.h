#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantoro {

/// Keeps the started routines, and resumes those whose wait is over.
class RoutineRunner {
public:
    static RoutineRunner& Current();

    RoutineId Start(Component& owner, Routine routine);
    bool Running(RoutineId id) const;
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);
    void StopAllOn(const SceneObject& object);
    void ResumeDue();
    void Clear() { entries.clear(); }

private:
    struct Entry {
        Routine routine;
        RoutineId id;
        const Component* owner;  // Null once ended. The entry stays a while, as it may be running right now.
        int dueFrame = 0;
        double dueTime = 0;
        bool realTime = false;
    };

    void Resume(std::size_t index);

    std::vector<Entry> entries;
    std::uint64_t lastNumber = 0;
};

}  // namespace vantoro
