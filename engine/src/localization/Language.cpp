/*
 * Tells from a language code whether its script runs right to left, looking only at the primary
 * part of the code.
 */
#include "engine/localization/Language.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

bool IsRightToLeftCode(std::string_view code) {
    static constexpr std::array<std::string_view, 12> rtl{"ar", "arc", "ckb", "dv", "fa", "he",
                                                          "iw", "ps", "sd",  "ug", "ur", "yi"};
    // "ar-EG" and "AR_eg" both reduce to "ar". An empty code stays empty and matches nothing.
    std::string primary;
    for (char c : code) {
        if (c == '-' || c == '_') break;
        primary.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return std::find(rtl.begin(), rtl.end(), primary) != rtl.end();
}

}  // namespace engine
