#pragma once
// Marks a localization term field so that an editor offers the terms in a
// drop-down. No run-time behaviour.
namespace Core::Utils::Localization::Attributes {

struct LocalizationAliasDropdownAttribute {};

}  // namespace Core::Utils::Localization::Attributes
