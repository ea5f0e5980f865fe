#pragma once
// DynamicStack: a last-in-first-out sequence of dynamic values.
#include <cstddef>
#include <vector>

#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

class DynamicStack {
public:
    using const_iterator = std::vector<DynamicValue>::const_iterator;

    void Push(DynamicValue value) { items_.push_back(std::move(value)); }
    // Removes and returns the top; raises engine::InvalidOperationException when empty.
    DynamicValue Pop();
    const DynamicValue& Peek() const;
    std::size_t Count() const noexcept { return items_.size(); }
    // Bottom to top.
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }

    friend bool operator==(const DynamicStack&, const DynamicStack&) = default;

private:
    std::vector<DynamicValue> items_;
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
