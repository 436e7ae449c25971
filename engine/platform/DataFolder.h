#pragma once
// The application's persistent private data folder: the progress file, the artwork files
// and the share file live in it.
//
// Its place is the explicit override (the --data-dir option) when one is given, otherwise
// $XDG_DATA_HOME/numbloom, otherwise $HOME/.local/share/numbloom (an empty or relative
// XDG_DATA_HOME is ignored, as the XDG rules ask). The folder is created when missing, and
// the temporaries of saves that were killed before they finished are removed from it
// (StaleTemporaries.h).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DataFolder {
  public:
    // Looks up an environment variable; none when it is not set.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // The process's own environment.
    static Environment ProcessEnvironment();

    // Where the folder belongs, as an absolute, normalised path; empty when neither an
    // override nor XDG_DATA_HOME nor HOME gives a place.
    static std::filesystem::path Locate(std::string_view overrideDir, const Environment& env);

    // Uses folder (made absolute) and creates it when missing; logs when it cannot.
    explicit DataFolder(const std::filesystem::path& folder);

    // The folder without a trailing slash, so that names like "/Data.sav" can be appended.
    const std::string& Path() const { return path_; }
    // True when the folder exists (it was there or could be created).
    bool Ready() const;

  private:
    std::string path_;
    bool located_ = false;  // a folder was given (it may still have failed to be created)
};

}  // namespace eng
