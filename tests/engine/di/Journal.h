#pragma once
// A shared list of what happened, in order, for the container tests. Services
// take it as a dependency (std::shared_ptr<Journal>) and write "<who>.<what>".
#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"

namespace engine::testing {

struct Journal {
    std::vector<std::string> lines;
    void Write(std::string line) { lines.push_back(std::move(line)); }
};

// A disposable service that writes its disposal; Name gives "<Name>.Dispose".
template <class Name>
class JournaledDisposable : public IDisposable {
public:
    using Dependencies = TypeList<std::shared_ptr<Journal>>;
    explicit JournaledDisposable(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    void Dispose() override { journal->Write(std::string(Name::value) + ".Dispose"); }

    std::shared_ptr<Journal> journal;
};

}  // namespace engine::testing
