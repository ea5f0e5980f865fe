#pragma once
// The game's sounds: the PizzaAudioConfig asset with every holder and its clips
// (simulated clips of plausible lengths), and the mixer with the groups
// "Voiceover", "Sfx" and "Music" that the audio service routes to.
//
// Lists picked by an identifier come with the identifiers the stage content uses
// (see docs/content.md); content that needs another one adds it with AddById.
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Sound/AudioGroup.h"
#include "Runtime/Sound/AudioHolder.h"
#include "Runtime/Sound/AudioHolderById.h"
#include "Runtime/Sound/PizzaAudioConfig.h"
#include "engine/audio/AudioMixer.h"

namespace Content::PizzaAudio {

// Makes the config and the mixer of this engine run (once).
void Register();
PizzaGame::Sound::PizzaAudioConfig& Config();
const std::shared_ptr<engine::AudioMixer>& Mixer();

// A holder of `clipCount` clips named `name` (or "<name>_<n>" for several), each
// `seconds` long; looping holders are music.
PizzaGame::Sound::AudioHolder MakeHolder(const std::string& name, float seconds, PizzaGame::Sound::AudioGroup group,
                                         bool loop = false, int clipCount = 1);
// Adds an entry for `id` unless the list has one.
void AddById(std::vector<PizzaGame::Sound::AudioHolderById>& list, const std::string& id,
             PizzaGame::Sound::AudioHolder holder);

}  // namespace Content::PizzaAudio
