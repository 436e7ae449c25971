#pragma once
// A fresh folder under the system's temporary folder for one test, removed with everything
// in it when the test ends. Every test process gets its own, so tests may run in parallel.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/Files.h"

namespace eng::testing {

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "nb-platform-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        EXPECT_FALSE(path_.empty()) << "could not make a temporary folder";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Writes a file below the folder, creating its parent folders.
    std::filesystem::path Write(std::string_view name, std::string_view content) const {
        std::filesystem::path file = path_ / name;
        EXPECT_TRUE(CreateFolder(file.parent_path()));
        EXPECT_TRUE(WriteFileAtomic(file, content));
        return file;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace eng::testing
