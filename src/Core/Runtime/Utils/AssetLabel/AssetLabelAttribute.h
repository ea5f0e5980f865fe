#pragma once
// Marks a text field whose value is one of the asset loader's labels, so that an
// editor can offer the labels to pick from. It has no run-time behaviour.
namespace Core::Utils::AssetLabel {

struct AssetLabelAttribute {
    AssetLabelAttribute() = default;
};

}  // namespace Core::Utils::AssetLabel
