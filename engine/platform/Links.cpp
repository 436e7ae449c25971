#include "engine/platform/Links.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Log.h"

namespace eng {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

class SystemLinks : public Links {
  protected:
    Status OpenChecked(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            return Error("link: cannot open " + url + ": " + SDL_GetError());
        Log::Info("link: opened " + url);
        return Ok();
    }
};

class LoggedLinks : public Links {
  protected:
    Status OpenChecked(const std::string& url) override {
        Log::Info("link: " + url);
        return Ok();
    }
};

}  // namespace

bool Links::IsOpenable(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

Status Links::Open(std::string_view url) {
    if (!IsOpenable(url))
        return Error("link: refused '" + std::string(url) + "' (only http, https and mailto)");
    return OpenChecked(std::string(url));
}

std::unique_ptr<Links> Links::ForDesktop() {
    return std::make_unique<SystemLinks>();
}

std::unique_ptr<Links> Links::ForHeadless() {
    return std::make_unique<LoggedLinks>();
}

}  // namespace eng
