/*
 * Turns a key into the path of its cache file and creates the folder for it. Saving and loading
 * both get their path here, so the name checks cover both.
 */
#include "utility-library/LocalLoaders/CacheJsonLoader.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Exceptions.h"
#include "engine/scene/Application.h"

namespace OstrelCore::Utils::LocalLoaders {
namespace {

// Two dots are refused anywhere in the part, even in "a..b". A null character is refused because
// file calls taking C strings would cut the name there.
void CheckNamePart(std::string_view part, const char* what) {
    if (part.find('/') != std::string_view::npos || part.find('\\') != std::string_view::npos ||
        part.find("..") != std::string_view::npos || part.find('\0') != std::string_view::npos) {
        throw engine::ArgumentException(std::string("A cache ") + what +
                                        " cannot hold a path separator or \"..\": '" + std::string(part) + "'.");
    }
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);  // a failure shows when the file is written
}

}  // namespace

CacheJsonLoader::CacheJsonLoader(std::string directoryFolderName)
    : directoryFolderName_(std::move(directoryFolderName)), dataPath_(engine::Application::persistentDataPath()) {
    // Checks the member, since the parameter has already been moved from.
    CheckNamePart(directoryFolderName_, "folder name");
    CreateFolder(dataPath_ + "/files");
}

std::string CacheJsonLoader::GetTemporaryCachePathByPlatform(std::string_view key) {
    // The key is checked before any folder is made. Folder "levels" and key "score" give
    // "<data>/levels/score_data.bor".
    CheckNamePart(key, "key");
    const std::string folder = dataPath_ + "/" + directoryFolderName_;
    CreateFolder(folder);
    return folder + "/" + std::string(key) + "_data.bor";
}

}  // namespace OstrelCore::Utils::LocalLoaders
