#pragma once
// The Android side that the game's Java calls reach, as the desktop stand-in
// answers them: the player's activity with its application context and the
// country-helper plug-in, which answers with the machine's country.
namespace Content::DesktopPlatform {

// Scripts the classes for the current engine run (the runtime reset drops them).
void Script();

}  // namespace Content::DesktopPlatform
