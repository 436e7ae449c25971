/*
 * Opening a link takes two steps: Open checks the scheme, then hands the text to the virtual
 * OpenChecked, which calls the system handler or just logs. The check reads the built-in prefixes
 * and the list that AllowScheme fills, so an extra scheme has to be allowed before its first link
 * is opened.
 */
#include "engine/platform/Links.h"

#include <SDL.h>

#include <algorithm>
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

bool Links::IsOpenable(std::string_view url) const {
    // The length test refuses a bare scheme: "mailto:" is no longer than its prefix, while
    // "mailto:a" passes.
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    for (const std::string& scheme : allowed_)
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

Status Links::AllowScheme(std::string_view scheme) {
    const auto isAlpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // The empty test comes first because front() on an empty view is undefined.
    bool valid = !scheme.empty() && isAlpha(scheme.front());
    std::string lower;
    for (char c : scheme) {
        valid = valid &&
                (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.');
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!valid) return Error("link: '" + std::string(scheme) + "' is not a link scheme");
    // Compared in lower case and before the ":" is added, so "JavaScript" is refused too.
    for (std::string_view refused : {"file", "javascript", "data", "vbscript"})
        if (lower == refused)
            return Error(ErrorKind::kRefused, "link: the scheme '" + lower + "' is never opened");
    // The stored ":" keeps "shop" from also matching "shopping:x"; allowing "Shop" and then "shop"
    // leaves one entry.
    lower += ':';
    if (std::find(allowed_.begin(), allowed_.end(), lower) == allowed_.end())
        allowed_.push_back(std::move(lower));
    return Ok();
}

Status Links::Open(std::string_view url) {
    if (!IsOpenable(url))
        return Error(ErrorKind::kRefused,
                     "link: refused '" + std::string(url) +
                         "' (only http, https, mailto and the allowed schemes)");
    return OpenChecked(std::string(url));
}

std::unique_ptr<Links> Links::ForDesktop() {
    return std::make_unique<SystemLinks>();
}

std::unique_ptr<Links> Links::ForHeadless() {
    return std::make_unique<LoggedLinks>();
}

}  // namespace eng
