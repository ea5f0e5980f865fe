#pragma once
// ProfileBlock: a profiling scope that does nothing in this build. Every Start
// returns an empty reference, so code that opens a scope must accept null:
//
//   auto scope = ProfileBlock::Start("Hints.Play");
//   ...
//   if (scope) scope->Dispose();
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "engine/di/EntryPoints.h"

namespace Core::Utils {

class ProfileBlock : public engine::IDisposable {
public:
    // Sample names to profile; empty by default, and unused.
    static inline std::optional<std::regex> ProfilePattern;

    static std::shared_ptr<ProfileBlock> Start() { return nullptr; }
    static std::shared_ptr<ProfileBlock> Start(std::string_view /*sampleName*/) { return nullptr; }
    template <class A>
    static std::shared_ptr<ProfileBlock> Start(std::string_view /*sampleNameFormat*/, const A& /*obj*/) {
        return nullptr;
    }
    template <class A, class B>
    static std::shared_ptr<ProfileBlock> Start(std::string_view /*sampleNameFormat*/, const A& /*obj1*/,
                                               const B& /*obj2*/) {
        return nullptr;
    }

    void Dispose() override {}

private:
    explicit ProfileBlock(std::string /*sampleName*/) {}
    ProfileBlock(std::string /*sampleName*/, bool /*rootBlock*/) {}
};

}  // namespace Core::Utils
