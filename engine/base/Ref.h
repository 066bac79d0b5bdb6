#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vantoro {

/// Tells whether an Object still lives, after the object itself is gone.
class Lifeline {
public:
    bool Alive() const { return slot && *slot == generation; }
    /// False for a default-made lifeline, which never belonged to an object.
    bool Attached() const { return slot != nullptr; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;
    std::uint64_t* slot = nullptr;
    std::uint64_t generation = 0;
};

/// Anything that a Ref can point at. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    Lifeline GetLifeline() const { return lifeline; }

protected:
    /// From now on every Ref to this object tests false.
    void Expire();

private:
    Lifeline lifeline;
};

[[noreturn]] void ThrowDeadReference();

/// A reference that owns nothing and never dangles: it tests false once its object is destroyed, and
/// using it then throws. T may be only forward-declared where the Ref is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : pointer(target), lifeline(target ? target->GetLifeline() : Lifeline{}) {}
    template <class U, class = decltype(std::declval<U&>().GetLifeline()),
              class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when unset or destroyed.
    T* Get() const { return lifeline.Alive() ? pointer : nullptr; }
    explicit operator bool() const { return lifeline.Alive(); }
    T* operator->() const {
        if (!lifeline.Alive()) ThrowDeadReference();
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    Lifeline lifeline;
};

}  // namespace vantoro
