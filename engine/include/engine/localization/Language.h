#pragma once
// A language the terms are translated into: its name (the key the game compares
// and sets, "English"), its code ("en") and whether its script runs right to left.
#include <string>
#include <string_view>

namespace engine {

struct Language {
    std::string name;
    std::string code;
    bool rightToLeft = false;

    friend bool operator==(const Language&, const Language&) = default;
};

// Whether a language code names a right-to-left script: Arabic, Hebrew, Persian,
// Urdu and the other Arabic- and Hebrew-script languages. A region or script
// suffix ("ar-EG", "fa_IR") is ignored; the comparison ignores case.
bool IsRightToLeftCode(std::string_view code);

}  // namespace engine
