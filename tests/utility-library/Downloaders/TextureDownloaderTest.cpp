/*
 * Gives a texture downloader packs of path and address pairs, and checks which files appear in a
 * temporary folder and which requests reach a loopback server. Handlers note the paths they serve,
 * so a test can tell an entry that was skipped or refused from one that was fetched and then
 * dropped. Run starts a pack and steps frames until its task completes. A failed entry is logged
 * and the pack goes on, so the task counts as successful all the same.
 */
#include "utility-library/Downloaders/TextureDownloader.h"

#include <atomic>
#include <filesystem>
#include <mutex>

#include <gtest/gtest.h>

#include "engine/net/NetTestSupport.h"
#include "engine/scene/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"
#include "utility-library/WebRequester/FramePump.h"

namespace OstrelCore::Utils::Downloaders {
namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::NetworkReachability;
using InternetConnection::InternetChecker;
using Testing::DeliverUntil;

class DownloaderFixture : public testing::Test {
protected:
    DownloaderFixture() {
        char pattern[] = "/tmp/downloads-XXXXXX";
        folder = mkdtemp(pattern);
        Reach(NetworkReachability::ReachableViaLocalAreaNetwork);
        auto& http = server.server();
        http.Get("/online", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
        // The body carries the name from the address, so a saved file shows where it came from:
        // /cat.png gives "picture cat".
        http.Get(R"(/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request.path);
            response.set_content("picture " + request.matches[1].str(), "image/png");
        });
        // The 404 comes with a page of its own, so a downloader that ignored the status would save
        // HTML under a picture's name.
        http.Get("/missing", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request.path);
            response.status = 404;
            response.set_content("<html>not here</html>", "text/html");
        });
        // One download through here leaves two records, /moved and then /cat.png.
        http.Get("/moved", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request.path);
            response.set_redirect("/cat.png");
        });
        // Records the request before it stalls, so the fetch is noted even when the client gives
        // up waiting.
        http.Get("/slow", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request.path);
            server.StallUntilReleased();
            response.set_content("late", "image/png");
        });
        // A successful reply with no body: the transfer works, but there is nothing to save.
        http.Get("/empty", [this](const httplib::Request& request, httplib::Response&) { Record(request.path); });
        // Promises 1000 bytes, sends 10 and hangs up.
        http.Get("/broken", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request.path);
            response.set_content_provider(1000, "image/png", [](size_t offset, size_t, httplib::DataSink& sink) {
                // After the first chunk the provider is called again with offset 10; returning
                // false then drops the connection with 990 bytes still owed.
                if (offset > 0) return false;
                sink.write("0123456789", 10);
                return true;
            });
        });
        server.Start();
        InternetChecker::SetDefaultUrl(server.Url("/online"));
    }
    ~DownloaderFixture() override {
        // The default address is static, so it is replaced before the server goes away with the
        // fixture.
        InternetChecker::SetDefaultUrl("");
        fs::remove_all(folder);
    }

    static void Reach(NetworkReachability reachability) {
        engine::Application::SetReachabilityOverride([reachability] { return reachability; });
    }
    // Called on server threads while the test thread may be reading, hence the lock here and in
    // Fetched, which returns a copy that stays valid once the lock is released.
    void Record(const std::string& path) {
        std::lock_guard lock(mutex);
        fetched.push_back(path);
    }
    std::vector<std::string> Fetched() {
        std::lock_guard lock(mutex);
        return fetched;
    }
    // The pack is taken by value, so a caller can pass the same one twice. A failed ASSERT here
    // leaves this helper but not the calling test.
    void Run(TextureDownloader& downloader, TextureDownloader::Pack pack) {
        auto task = downloader.StartLoadPack(std::move(pack));
        ASSERT_TRUE(DeliverUntil(driver, [&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
    std::string Read(const std::string& name) const { return engine::File::ReadAllText(folder / name); }
    // Sorted because directory iteration has no fixed order. The iterator does not enter linked
    // directories, so a file is listed under its real path and not a second time through a link.
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::testing::FrameDriver driver;
    engine::testing::LoopbackServer server;
    fs::path folder;
    std::mutex mutex;
    std::vector<std::string> fetched;
};

TEST_F(DownloaderFixture, AnEmptyPackCompletesAtOnce) {
    TextureDownloader downloader(folder);
    // No frame is stepped, so the task must already be complete when it is returned.
    EXPECT_TRUE(downloader.StartLoadPack({}).IsCompletedSuccessfully());
}

TEST_F(DownloaderFixture, EntriesAreFetchedInOrderAndExistingFilesAreSkippedWithoutARequest) {
    // This file is in place before the run, so its entry must cause no request: /dog.png is
    // missing from the fetched list below.
    ASSERT_TRUE(engine::FileWriter::WriteAllText(folder / "kept.png", "old"));
    TextureDownloader downloader(folder);
    Run(downloader, {{"kept.png", server.Url("/dog.png")},
                     {"one.png", server.Url("/cat.png")},
                     {"two.png", server.Url("/cat.png")},
                     {"deep/er/moved.png", server.Url("/moved")}});
    EXPECT_EQ(Read("kept.png"), "old");
    EXPECT_EQ(Read("one.png"), "picture cat");
    EXPECT_EQ(Read("two.png"), "picture cat") << "the same address for two paths fetches both";
    EXPECT_EQ(Read("deep/er/moved.png"), "picture cat") << "redirects are followed, folders made";
    // Four requests for three fetched entries, since the redirect adds a second /cat.png. The
    // exact order also shows that entries are not fetched side by side.
    EXPECT_EQ(Fetched(), (std::vector<std::string>{"/cat.png", "/cat.png", "/moved", "/cat.png"}));

    // The path now exists, and that alone decides: the new address is not fetched and the old
    // content stays.
    Run(downloader, {{"one.png", server.Url("/dog.png")}});
    EXPECT_EQ(Read("one.png"), "picture cat");
    EXPECT_EQ(Fetched().size(), 4u);
}

TEST_F(DownloaderFixture, OfflineEveryEntryLogsErrorNetworkAndNothingIsWritten) {
    Reach(NetworkReachability::NotReachable);
    TextureDownloader downloader(folder);
    Run(downloader, {{"a.png", server.Url("/cat.png")}, {"b.png", server.Url("/dog.png")}});
    // One plain log line per entry. These are not errors, so the test has none to announce.
    EXPECT_EQ(driver.logs().Messages(LogType::Log), (std::vector<std::string>{"error network", "error network"}));
    EXPECT_TRUE(FilesInFolder().empty());
    EXPECT_TRUE(Fetched().empty());
}

TEST_F(DownloaderFixture, FailedTransfersWriteNothingSoALaterRunFetchesThemAgain) {
    driver.logs().ExpectErrors();
    TextureDownloader downloader(folder);
    // Without a timeout the stalled /slow entry would hold up the pack for good, because Release
    // is called after Run has returned.
    downloader.SetTimeout(1);
    const TextureDownloader::Pack pack = {{"error.png", server.Url("/missing")},
                                          {"slow.png", server.Url("/slow")},
                                          {"broken.png", server.Url("/broken")},
                                          {"empty.png", server.Url("/empty")},
                                          {"fine.png", server.Url("/cow.png")}};
    Run(downloader, pack);
    server.Release();
    // The good entry comes last in the pack, so its file also proves that four failures in a row
    // did not stop the run.
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"fine.png"}) << "no error page, no half file";
    const auto errors = driver.logs().Messages(LogType::Error);
    // Errors follow the order of the pack. The first three come from the transfer and name the
    // address; the empty reply fails later, when it is saved, and names the path instead.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "url - " + server.Url("/missing") + "\n error: HTTP/1.1 404 Not Found");
    EXPECT_EQ(errors[1], "url - " + server.Url("/slow") + "\n error: Request timeout");
    EXPECT_TRUE(errors[2].starts_with("url - " + server.Url("/broken") + "\n error: ")) << errors[2];
    EXPECT_EQ(errors[3], "cant save data texture to empty.png");

    Run(downloader, pack);
    const auto again = Fetched();
    // The failed entries left no file and are therefore requested again, while /cow.png was saved
    // in the first run and is skipped in the second.
    EXPECT_EQ(std::count(again.begin(), again.end(), "/missing"), 2);
    EXPECT_EQ(std::count(again.begin(), again.end(), "/broken"), 2);
    EXPECT_EQ(std::count(again.begin(), again.end(), "/cow.png"), 1);
}

TEST_F(DownloaderFixture, APathThatLeavesTheDownloadFolderIsRefused) {
    driver.logs().ExpectErrors();
    // The download folder sits one level below the temporary one, so a file written to
    // "../outside.png" would show up in FilesInFolder.
    TextureDownloader downloader(folder / "packs");
    // The sibling path begins with the same characters as the download folder, so comparing plain
    // text prefixes would let it in; whole path components have to match. An absolute path is
    // accepted as long as it lies inside, as the last entry shows.
    Run(downloader, {{"../outside.png", server.Url("/cat.png")},
                     {"a/../../../escape.png", server.Url("/cat.png")},
                     {(folder / "packs-sibling.png").string(), server.Url("/cat.png")},
                     {"", server.Url("/cat.png")},
                     {(folder / "packs" / "inside.png").string(), server.Url("/dog.png")}});
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"packs/inside.png"});
    // The refusal comes before any request, so the four bad entries never reach the server.
    EXPECT_EQ(Fetched(), std::vector<std::string>{"/dog.png"});
    EXPECT_EQ(driver.logs().Count(LogType::Error), 4);

    // Saving directly does not go through a pack, so the path has to be checked here as well.
    downloader.SaveTexture(std::vector<std::uint8_t>{1, 2, 3}, "../saved.png");
    EXPECT_FALSE(fs::exists(folder / "saved.png"));
}

TEST_F(DownloaderFixture, ALinkInsideTheFolderIsFollowedBeforeTheCheck) {
    driver.logs().ExpectErrors();
    fs::create_directories(folder / "packs" / "real");
    fs::create_directories(folder / "elsewhere");
    // One link leads out of the download folder and the other to a directory within it. By their
    // text alone, both paths look as if they lie inside.
    fs::create_directory_symlink(folder / "elsewhere", folder / "packs" / "out");
    fs::create_directory_symlink(folder / "packs" / "real", folder / "packs" / "in");
    TextureDownloader downloader(folder / "packs");
    // The directory "deeper" does not exist yet, so the check must resolve the part of the path
    // that does exist, the link, and then judge the rest from there.
    Run(downloader, {{"out/cat.png", server.Url("/cat.png")},
                     {"out/deeper/cat.png", server.Url("/cat.png")},
                     {"in/dog.png", server.Url("/dog.png")}});
    downloader.SaveTexture(std::vector<std::uint8_t>{1, 2, 3}, "out/saved.png");
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"packs/real/dog.png"}) << "a link that stays inside is fine";
    EXPECT_EQ(Fetched(), std::vector<std::string>{"/dog.png"});
    // Two refused entries of the pack and the direct save make three.
    EXPECT_EQ(driver.logs().Count(LogType::Error), 3);
}

}  // namespace
}  // namespace OstrelCore::Utils::Downloaders
