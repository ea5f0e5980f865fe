#pragma once
// A temporary content folder that Application::dataPath() points at while the
// fixture lives, for tests of what is read from the content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/Application.h"

namespace engine {

class ContentFolder : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pizza-content-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        previous_ = Application::dataPath();
        Application::SetDataPath(root_);
    }
    void TearDown() override {
        Application::SetDataPath(previous_);
        std::filesystem::remove_all(root_);
    }

    // Writes a file under the content folder (folders are made as needed).
    void Write(const std::string& relative, const std::string& bytes) {
        std::filesystem::path path = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    const std::string& root() const { return root_; }

private:
    std::string root_;
    std::string previous_;
};

}  // namespace engine
