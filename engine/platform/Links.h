#pragma once
// Links: opening a link (a web page, a store page, a mail address) with the platform.
//
// Only http:, https: and mailto: links are opened, and links of the schemes allowed one by
// one with AllowScheme (the store's scheme the catalogue names); anything else is refused
// with an error.
// The desktop opens them with the system's handler (SDL_OpenURL); a headless run writes
// "link: <url>" to the log instead; tests use RecordingLinks, which keeps every call.
// Main-thread use only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

class Links {
  public:
    virtual ~Links() = default;

    // True for a link with the scheme http, https, mailto or an allowed one
    // (case-insensitive) and something after it.
    bool IsOpenable(std::string_view url) const;

    // Opens links of scheme from now on (given without ":"). A scheme is a letter followed by
    // letters, digits, "+", "-" or "."; "file", "javascript", "data" and "vbscript" are
    // never allowed. An error, and nothing allowed, otherwise.
    Status AllowScheme(std::string_view scheme);

    // Opens url; an error (naming the link) when it is refused or could not be opened.
    Status Open(std::string_view url);

    // The system's handler / the log.
    static std::unique_ptr<Links> ForDesktop();
    static std::unique_ptr<Links> ForHeadless();

  protected:
    // Opens a link already found openable.
    virtual Status OpenChecked(const std::string& url) = 0;

  private:
    std::vector<std::string> allowed_;  // extra schemes, lower case, with the ":"
};

// Keeps the links it is asked to open (openable ones only), and opens nothing.
class RecordingLinks : public Links {
  public:
    const std::vector<std::string>& Opened() const { return opened_; }

  protected:
    Status OpenChecked(const std::string& url) override {
        opened_.push_back(url);
        return Ok();
    }

  private:
    std::vector<std::string> opened_;
};

}  // namespace eng
