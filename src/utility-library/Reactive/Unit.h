#pragma once

namespace OstrelCore::Utils::Reactive {

// A value with no content: the item of an event stream that carries no data.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace OstrelCore::Utils::Reactive
