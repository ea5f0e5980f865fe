#pragma once
// Disposable: the dispose contract of the library's long-lived objects. Dispose
// moves the object from live to disposed once; a second call raises
// engine::ObjectDisposedException naming the object's class (its short name) and
// changes nothing. A derived class that overrides Dispose calls the base first,
// so a second call stops there and releases nothing twice.
#include "engine/di/EntryPoints.h"

namespace OstrelCore::Utils::Threading {

class Disposable : public engine::IDisposable {
public:
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() override = default;

    void Dispose() override;
    bool IsDisposed() const { return isDisposed_; }

protected:
    Disposable() = default;
    // engine::ObjectDisposedException (object name: the run-time class's short name) once disposed.
    void ThrowIfDisposed() const;

private:
    bool isDisposed_ = false;
};

}  // namespace OstrelCore::Utils::Threading
