/*
 * Downloads files into one folder, one after another, and refuses paths that lead out of it. The
 * work runs in coroutines that hold Shared by shared_ptr, so the folder, connection checker and
 * timeout stay alive while a pack runs. An entry passes the path check, the connection check, a
 * test for an existing file and the request, then reaches Save, which checks the path again. An
 * entry that is refused or answered with an error returns early, and the pack moves on.
 */
#include "utility-library/Downloaders/TextureDownloader.h"

#include <algorithm>

#include "engine/async/AsyncOperationTask.h"
#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"

namespace OstrelCore::Utils::Downloaders {

namespace fs = std::filesystem;

// What a running pack needs, kept apart from the downloader so that the pack may outlive it.
struct TextureDownloader::Shared {
    // Absolute and normalised by NormalFolder; StrictlyBelow relies on it having no trailing
    // separator.
    fs::path folder;
    InternetConnection::InternetChecker _internetChecker;
    int timeoutSeconds = 0;

    std::optional<fs::path> Resolve(const std::string& path) const {
        // An embedded NUL would end the name early in system calls, so the path opened would
        // differ from the one checked.
        if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
        // With folder /data/app, "a/../../x.png" becomes /data/x.png and fails the check below. An
        // absolute path replaces the folder altogether, so it must pass the same check.
        const fs::path target = (folder / path).lexically_normal();
        if (!StrictlyBelow(folder, target)) return std::nullopt;
        // A symbolic link inside the folder may lead out of it: the check holds
        // for where the path really goes, links resolved, too.
        std::error_code error;
        const fs::path realFolder = fs::weakly_canonical(folder, error);
        if (error) return std::nullopt;
        // The weak form accepts a target that does not exist yet, resolving the leading part that
        // does.
        const fs::path realTarget = fs::weakly_canonical(target, error);
        if (error || !StrictlyBelow(realFolder, realTarget)) return std::nullopt;
        return target;
    }

    // Compared part by part; no part below the folder climbs out or is empty.
    static bool StrictlyBelow(const fs::path& above, const fs::path& below) {
        // Comparing whole parts keeps /data/apple from counting as below /data/app. The folder
        // itself is refused too, as nothing is left after the match.
        auto [aboveEnd, belowAt] = std::mismatch(above.begin(), above.end(), below.begin(), below.end());
        if (aboveEnd != above.end() || belowAt == below.end()) return false;
        for (auto part = belowAt; part != below.end(); ++part)
            if (*part == ".." || part->empty()) return false;
        return true;
    }

    void Save(std::span<const std::uint8_t> bytes, const std::string& path) const {
        if (bytes.empty()) {
            SendError("cant save data texture to " + path);
            return;
        }
        // SaveTexture arrives here with an unchecked path, and links on disk may have changed
        // while a download was waiting.
        const std::optional<fs::path> target = Resolve(path);
        if (!target) {
            SendError("refused path outside the download folder: " + path);
            return;
        }
        engine::FileWriter::WriteAllBytes(*target, bytes);  // logs its own failures
    }
};

namespace {

fs::path NormalFolder(fs::path folder) {
    // Made absolute once, so a later change of working directory does not move the folder.
    folder = fs::absolute(std::move(folder)).lexically_normal();
    // A trailing separator leaves an empty last part, which would never match.
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
        folder = folder.parent_path();
    return folder;
}

// Parameters are taken by value because the coroutine still needs them after a suspension, when
// the caller's own strings may be gone.
engine::Task<> LoadOneAsync(std::shared_ptr<TextureDownloader::Shared> shared, std::string url, std::string path) {
    const std::optional<fs::path> target = shared->Resolve(path);
    if (!target) {
        TextureDownloader::SendError("refused path outside the download folder: " + path);
        co_return;
    }
    if (!co_await shared->_internetChecker.CheckConnectionAsync()) {
        engine::Debug::Log("error network");
        co_return;
    }
    // A file already there is kept and not fetched again. The test follows the connection check,
    // so an offline run logs the network error even for such a file.
    if (engine::File::Exists(*target)) co_return;

    auto request = engine::WebRequest::Get(url);  // released on every way out
    // Read for each request, so SetTimeout also affects the later entries of a running pack.
    request->SetTimeout(shared->timeoutSeconds);
    co_await request->SendWebRequest();
    if (request->result() != engine::WebRequest::Result::Success) {
        TextureDownloader::SendError("url - " + url + "\n error: " + request->error());
        co_return;
    }
    shared->Save(request->downloadHandler().data(), path);
}

engine::Task<> LoadPackAsync(std::shared_ptr<TextureDownloader::Shared> shared, TextureDownloader::Pack pack) {
    for (auto& [path, url] : pack) co_await LoadOneAsync(shared, url, path);
}

}  // namespace

TextureDownloader::TextureDownloader() : TextureDownloader(engine::Application::persistentDataPath()) {}

TextureDownloader::TextureDownloader(fs::path downloadFolder)
    : _shared(std::make_shared<Shared>(Shared{NormalFolder(std::move(downloadFolder)), {}, 0})) {}

void TextureDownloader::SetTimeout(int seconds) { _shared->timeoutSeconds = seconds; }

engine::Task<> TextureDownloader::StartLoadPack(Pack pack) { return LoadPackAsync(_shared, std::move(pack)); }

engine::Task<> TextureDownloader::LoadTexture(std::string url, std::string path) {
    return LoadOneAsync(_shared, std::move(url), std::move(path));
}

void TextureDownloader::SaveTexture(std::span<const std::uint8_t> bytes, const std::string& path) const {
    _shared->Save(bytes, path);
}

void TextureDownloader::SendError(const std::string& message) { engine::Debug::LogError(message); }

std::optional<fs::path> TextureDownloader::Resolve(const std::string& path) const { return _shared->Resolve(path); }

}  // namespace OstrelCore::Utils::Downloaders
