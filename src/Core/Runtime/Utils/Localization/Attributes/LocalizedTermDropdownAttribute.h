#pragma once
// Marks a localization term field for an editor's term drop-down (applied
// nowhere in the game). No run-time behaviour.
namespace Core::Utils::Localization::Attributes {

struct LocalizedTermDropdownAttribute {};

}  // namespace Core::Utils::Localization::Attributes
