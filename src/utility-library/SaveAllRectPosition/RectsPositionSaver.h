#pragma once
// RectsPositionSaver: records the layout of every active UI rectangle of the
// loaded scenes and later writes it back (the store-page facade keeps the UI as
// it was across a turn of the screen). Records are matched to rectangles by
// index; a rectangle destroyed in between is skipped, and one that appeared in
// between is left alone. Both operations settle two frames after they are
// called; they work on copies, so the saver may go while they wait.
// Main thread only.
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "utility-library/SaveAllRectPosition/RectProperty.h"

namespace OstrelCore::Utils::SaveAllRectPosition {

class RectsPositionSaver {
public:
    RectsPositionSaver() = default;

    // Records the layout at once, replacing an earlier record; completes two frames later.
    engine::Task<> SaveProperties();
    // Two frames later writes the record back and brings every canvas's layout up
    // to date; completes at once when nothing was recorded.
    engine::Task<> RevertRects();

    std::size_t RecordedCount() const { return _rects.size(); }

private:
    std::vector<engine::Ref<engine::RectTransform>> _rects;
    std::vector<RectProperty> _canvasProperties;
};

}  // namespace OstrelCore::Utils::SaveAllRectPosition
