/*
 * Keeps the latest values in a vector of fixed length, with an index that steps forward and wraps
 * round. Adding and looking back share this index and the count of filled slots, so a slot not
 * written since the last clear cannot be read.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vantoro {

/// A ring of fixed capacity that overwrites its oldest entry.
template <class T>
class RoundaboutArray {
public:
    explicit RoundaboutArray(int capacity) : capacity(capacity) {
        if (capacity < 0) throw std::invalid_argument("capacity < 0");
        _array.resize(capacity);
    }

    int Capacity() const { return capacity; }
    int Size() const { return size; }

    void AddDestructible(const T& element) {
        if (capacity == 0) return;
        size = std::min(size + 1, capacity);
        // Starting from -1, the first entry lands in slot 0. With capacity 3, the fourth wraps to
        // slot 0 and replaces the first.
        currentIndex = (currentIndex + 1) % capacity;
        _array[currentIndex] = element;
    }

    /// 0 is the newest entry.
    T& Peek(int numberToLookBack) {
        if (size == 0) throw std::out_of_range("Size == 0");
        if (numberToLookBack < 0 || numberToLookBack >= size)
            throw std::out_of_range("numberToLookBack < 0 || numberToLookBack >= size");
        // Adding the capacity keeps the left side of % from going negative: index 0, looking back
        // 1 of 3, gives 2.
        return _array[(currentIndex - numberToLookBack + capacity) % capacity];
    }

    void Clear() {
        std::fill(_array.begin(), _array.end(), T{});
        size = 0;
        currentIndex = -1;
    }

private:
    std::vector<T> _array;
    int capacity;
    int size = 0;
    int currentIndex = -1;
};

}  // namespace vantoro
