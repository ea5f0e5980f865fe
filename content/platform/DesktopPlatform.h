#pragma once
// The Android side that the game's Java calls reach, as the desktop stand-in
// answers them: the player's activity with its application context and the
// country-helper plug-in, which answers with the machine's country; view
// intents (the store page), opened through the URL opener; and the connection
// check, online whenever the network is reachable.
namespace Content::DesktopPlatform {

// Scripts the classes for the current engine run (the runtime reset drops them).
void Script();

}  // namespace Content::DesktopPlatform
