#pragma once
// The fields a layout reads that are public (a group's padding, a text's string,
// ...) are watched by value: each live watched component keeps a copy of them as
// the frame's layout check last saw them and compares it with the fields, so a
// direct write cannot be missed. A component that goes live or stops counts as a
// change. Rectangles count their own changes instead (see
// RectTransform::changeVersion). Canvas::UpdateChangedCanvases uses both to skip
// layouts when nothing changed.
namespace engine {

class WatchedLayoutInputs {
public:
    WatchedLayoutInputs() = default;
    WatchedLayoutInputs(const WatchedLayoutInputs&) {}  // a copy is not live
    WatchedLayoutInputs& operator=(const WatchedLayoutInputs&) { return *this; }
    virtual ~WatchedLayoutInputs() { StopWatching(); }

    // Compares every live watched component with its copy and takes new copies:
    // true when any differed, or any went live or stopped, since the last call.
    static bool AnyChanged();

    // The layout calls this for each element and controller it uses. One that is
    // not watched (a layout interface implemented outside the engine) makes the
    // next AnyChanged true, and so on while it is in use: its inputs cannot be compared.
    template <class Part>
    static void Met(const Part& part) {
        if (!dynamic_cast<const WatchedLayoutInputs*>(&part)) changed_ = true;
    }

protected:
    // From the component's OnEnable and OnDisable.
    void StartWatching();
    void StopWatching();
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
    static inline bool changed_ = false;
    bool watched_ = false;
};

}  // namespace engine
