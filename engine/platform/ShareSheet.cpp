/*
 * Offers two ways to share behind one interface: both log the request first, then one opens the
 * file's folder through SDL and the other reports success at once.
 */
#include "engine/platform/ShareSheet.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {
namespace {

void LogShare(const std::filesystem::path& file, const std::string& title) {
    Log::Info("share: " + file.string() + " (" + title + ")");
}

class DesktopShareSheet : public ShareSheet {
  public:
    Status Share(const std::filesystem::path& file, const std::string& title) override {
        LogShare(file, title);
        const std::string url = "file://" + std::filesystem::absolute(file).parent_path().string();
        if (SDL_OpenURL(url.c_str()) != 0)
            return Error("share: cannot open " + url + ": " + SDL_GetError());
        return Ok();
    }
};

class LoggedShareSheet : public ShareSheet {
  public:
    Status Share(const std::filesystem::path& file, const std::string& title) override {
        LogShare(file, title);
        return Ok();
    }
};

}  // namespace

std::unique_ptr<ShareSheet> ShareSheet::ForDesktop() {
    return std::make_unique<DesktopShareSheet>();
}

std::unique_ptr<ShareSheet> ShareSheet::ForHeadless() {
    return std::make_unique<LoggedShareSheet>();
}

}  // namespace eng
