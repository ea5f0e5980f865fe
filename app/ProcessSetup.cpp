/*
 * Installs process-wide handlers for failed allocations and unhandled exceptions, both of which
 * finish in End, and fills closed standard descriptors.
 */
#include "ProcessSetup.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

namespace runner {
namespace {

// Allocates nothing: it runs when memory is gone.
void Say(const char* text) {
    const std::size_t size = std::strlen(text);
    // write may take only part of the text, so the rest is sent again; an error gives up quietly.
    for (std::size_t written = 0; written < size;) {
        const ssize_t n = ::write(STDERR_FILENO, text + written, size - written);
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

[[noreturn]] void End(const char* line, const char* detail = "") {
    std::fflush(stdout);  // the transcript so far; its buffer is already there
    Say("pizza-game: ");
    Say(line);
    Say(detail);
    Say("\n");
    // _Exit runs no destructors or exit handlers and flushes no streams, hence the flush above.
    std::_Exit(1);
}

[[noreturn]] void OutOfMemory() { End("out of memory: an allocation failed, the run stops here"); }

[[noreturn]] void Unhandled() {
    constexpr const char* kUnhandled = "the run stopped on an error nobody handled";
    // Rethrown only to learn its type. An allocation failure must not reach the branch that builds
    // a string; an exception of unknown type falls through to the plain line.
    if (std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::bad_alloc&) {
            OutOfMemory();
        } catch (const std::exception& e) {
            End(kUnhandled, (std::string(": ") + e.what()).c_str());
        } catch (...) {
        }
    }
    End(kUnhandled);
}

bool IsOpen(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1; }

void OpenOnNullIfClosed(int descriptor, int flags) {
    if (IsOpen(descriptor)) return;
    const int opened = ::open("/dev/null", flags);
    // open returns the lowest free number: with 1 and 2 closed it gives 1, which is copied to 2
    // and closed, so standard output still shows as closed.
    if (opened >= 0 && opened != descriptor) {
        ::dup2(opened, descriptor);
        ::close(opened);
    }
}

}  // namespace

void SetUpProcess() {
    std::set_new_handler(OutOfMemory);
    std::set_terminate(Unhandled);
    std::signal(SIGXFSZ, SIG_IGN);
    OpenOnNullIfClosed(STDIN_FILENO, O_RDONLY);
    OpenOnNullIfClosed(STDERR_FILENO, O_WRONLY);
}

bool StandardOutputIsOpen() { return IsOpen(STDOUT_FILENO); }

}  // namespace runner
