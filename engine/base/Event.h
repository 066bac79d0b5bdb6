#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Ref.h"

namespace vantoro {

/// A list of handlers, called in the order they were added. A handler that throws is logged and the
/// rest still run; handlers may add and remove handlers, and may destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { Append({}, std::move(handler)); }
    /// The handler is never called after `owner` is destroyed.
    void Add(const Object& owner, Handler handler) { Append(owner.GetLifeline(), std::move(handler)); }
    /// Removes every handler added for `owner`.
    void Remove(const Object& owner) { entries = Without(owner.GetLifeline()); }
    void Clear() { entries.reset(); }
    bool Empty() const { return !entries || entries->empty(); }

    void Invoke(Args... args) const {
        const auto called = entries;
        if (!called) return;
        for (const Entry& entry : *called)
            if (entry.Wanted()) Guarded([&] { entry.handler(args...); });
    }

private:
    struct Entry {
        Lifeline owner;
        Handler handler;
        bool Wanted() const { return !owner.Attached() || owner.Alive(); }
    };
    using Entries = std::vector<Entry>;

    std::shared_ptr<Entries> Without(Lifeline owner) const {
        auto kept = std::make_shared<Entries>();
        if (!entries) return kept;
        for (const Entry& entry : *entries)
            if (entry.Wanted() && !(owner.Attached() && entry.owner == owner)) kept->push_back(entry);
        return kept;
    }
    void Append(Lifeline owner, Handler handler) {
        auto grown = Without({});
        grown->push_back({owner, std::move(handler)});
        entries = std::move(grown);
    }

    // Replaced whole on every change, so a call in progress keeps the list it started with.
    std::shared_ptr<const Entries> entries;
};

}  // namespace vantoro
