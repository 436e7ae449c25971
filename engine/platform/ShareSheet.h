#pragma once
// ShareSheet: hands a file to the platform's sharing.
//
// The desktop opens the file's folder with the system's file manager (SDL_OpenURL of a
// file:// link) and logs one line naming the file and the chooser title; a headless run only
// logs; tests use RecordingShareSheet, which keeps every call. Main-thread use only.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

class ShareSheet {
  public:
    virtual ~ShareSheet() = default;
    virtual Status Share(const std::filesystem::path& file, const std::string& title) = 0;

    static std::unique_ptr<ShareSheet> ForDesktop();
    static std::unique_ptr<ShareSheet> ForHeadless();
};

class RecordingShareSheet : public ShareSheet {
  public:
    // (file, title) of every share, in order.
    const std::vector<std::pair<std::filesystem::path, std::string>>& Shared() const {
        return shared_;
    }
    Status Share(const std::filesystem::path& file, const std::string& title) override {
        shared_.emplace_back(file, title);
        return Ok();
    }

  private:
    std::vector<std::pair<std::filesystem::path, std::string>> shared_;
};

}  // namespace eng
