/*
 * Renders a dynamic value as one line of text by recursion: a list or map prints its contents
 * through PrintDeep again, and any other kind ends the descent.
 */
#pragma once
// Prints dynamic values deeply in test failure messages.
#include <ostream>

#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

inline void PrintDeep(const DynamicValue& v, std::ostream& os) {
    switch (v.Kind()) {
        case ValueKind::List: {
            os << "[";
            // The separator goes before an item rather than after it, so an empty list prints as
            // [] and no comma trails the last item.
            bool first = true;
            for (const auto& item : v.AsList()) {
                if (!first) os << ", ";
                first = false;
                PrintDeep(item, os);
            }
            os << "]";
            return;
        }
        case ValueKind::Map: {
            os << "{";
            bool first = true;
            for (const auto& entry : v.AsMap()) {
                if (!first) os << ", ";
                first = false;
                PrintDeep(entry.key, os);
                os << ": ";
                PrintDeep(entry.value, os);
            }
            os << "}";
            return;
        }
        // Quotes and no kind name set text apart from the scalars below, which name their kind
        // first.
        case ValueKind::String: os << '"' << v.ToString() << '"'; return;
        default: os << ToString(v.Kind()) << " " << v.ToString(); return;
    }
}

// Found by GoogleTest through argument-dependent lookup.
inline void PrintTo(const DynamicValue& v, std::ostream* os) { PrintDeep(v, *os); }

}  // namespace OstrelCore::Utils::Prefs::Serialization
