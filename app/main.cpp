#include <cstdio>
#include <cstring>

#include "engine/core/Debug.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: pizza-game [--help]");
            return 0;
        }
    }
    engine::Debug::Log("pizza-game: engine booted");
    return 0;
}
