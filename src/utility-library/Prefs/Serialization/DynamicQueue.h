#pragma once
// DynamicQueue: a first-in-first-out sequence of dynamic values.
#include <cstddef>
#include <deque>

#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

class DynamicQueue {
public:
    using const_iterator = std::deque<DynamicValue>::const_iterator;

    void Enqueue(DynamicValue value) { items_.push_back(std::move(value)); }
    // Removes and returns the front; raises engine::InvalidOperationException when empty.
    DynamicValue Dequeue();
    const DynamicValue& Peek() const;
    std::size_t Count() const noexcept { return items_.size(); }
    // Front to back.
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }

    friend bool operator==(const DynamicQueue&, const DynamicQueue&) = default;

private:
    std::deque<DynamicValue> items_;
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
