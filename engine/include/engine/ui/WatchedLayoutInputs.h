#pragma once
// The fields a layout reads that are public (a group's padding, a text's string,
// ...) are watched by value: each watched component keeps a copy of them as the
// frame's layout check last saw them and compares it with the fields, so a direct
// write cannot be missed. Rectangles count their own changes instead (see
// RectTransform::changeVersion). Canvas::ForceUpdateCanvases's frame pass uses
// both to skip layouts when nothing changed.
#include <vector>

namespace engine {

class WatchedLayoutInputs {
public:
    WatchedLayoutInputs();
    WatchedLayoutInputs(const WatchedLayoutInputs&);
    WatchedLayoutInputs& operator=(const WatchedLayoutInputs&) = default;
    virtual ~WatchedLayoutInputs();

    // Compares every watched component with its copy and takes new copies: true
    // when any differed since the last call.
    static bool AnyChanged();

    // The layout calls this for each element and controller it uses. One that is
    // not watched (a layout interface implemented outside the engine) makes the
    // next AnyChanged true, and so on while it is in use: its inputs cannot be compared.
    template <class Part>
    static void Met(const Part& part) {
        if (!dynamic_cast<const WatchedLayoutInputs*>(&part)) unwatchedMet_ = true;
    }

protected:
    // Compares this component's inputs with its copy and refreshes the copy.
    virtual bool InputsChanged() = 0;

    // Refreshes `seen` from `now`; true when they differed.
    template <class T>
    static bool Keep(T& seen, const T& now) {
        if (seen == now) return false;
        seen = now;
        return true;
    }

private:
    static inline bool unwatchedMet_ = false;
};

}  // namespace engine
