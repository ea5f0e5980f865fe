#pragma once
// The mixer groups a sound can be routed to; a value's name is its group's name.
#include <string_view>

namespace PizzaGame::Sound {

enum class AudioGroup { Voiceover = 0, Sfx = 1, Music = 2 };

// "Voiceover", "Sfx" or "Music"; empty for a value outside the enumeration.
constexpr std::string_view ToString(AudioGroup group) {
    switch (group) {
        case AudioGroup::Voiceover: return "Voiceover";
        case AudioGroup::Sfx: return "Sfx";
        case AudioGroup::Music: return "Music";
    }
    return {};
}

}  // namespace PizzaGame::Sound
