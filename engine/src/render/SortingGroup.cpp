/*
 * Stores a sorting layer as an id; both setters pass through SortingLayer::CheckedID, and the name
 * is looked up on each read.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/SortingLayer.h"

namespace engine {

void SortingGroup::SetSortingLayerID(int id) { sortingLayerId_ = SortingLayer::CheckedID(id); }
std::string SortingGroup::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }
void SortingGroup::SetSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayer::CheckedID(name); }

}  // namespace engine
