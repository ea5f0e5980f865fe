#pragma once
// Where a FileStorage keeps its files: the folder (normally the application's
// persistent data folder) and a name joined to it.
#include <string>

namespace OstrelCore::Utils::Storage {

class StorageConfig {
public:
    std::string PersistentDataPath;
    std::string Prefix;
};

}  // namespace OstrelCore::Utils::Storage
