#pragma once
// FontLibrary: FreeType and the fonts opened with it. It owns every font it loads; the
// fonts live as long as the library.
//
// Fonts come from Debian packages at run time (nothing is bundled): LoadSystemFont looks a
// file up in the system font folders. A missing or unreadable font is an error result the
// caller reports (the app at start), never a crash.
// Main-thread use only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/text/Font.h"

struct FT_LibraryRec_;

namespace eng {

// Font files of the Debian packages the game uses (fonts-dejavu-core, fonts-comfortaa).
namespace system_fonts {
inline constexpr std::string_view kDejaVuSans = "DejaVuSans.ttf";
inline constexpr std::string_view kDejaVuSansBold = "DejaVuSans-Bold.ttf";
inline constexpr std::string_view kComfortaa = "Comfortaa-Regular.ttf";
inline constexpr std::string_view kComfortaaBold = "Comfortaa-Bold.ttf";
}  // namespace system_fonts

// The folders searched for system fonts, first match wins: the two packages' folders, then
// everything below /usr/share/fonts.
std::optional<std::filesystem::path> FindSystemFont(std::string_view fileName);

class FontLibrary {
  public:
    FontLibrary();  // starts FreeType; on failure every load reports it
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Opens file (the same file again gives the font already open, never null). name
    // defaults to the file's stem ("DejaVuSans"). An error says why there is no font
    // ("font file not found: ...", FreeType's reason).
    Result<Font*> Load(const std::filesystem::path& file, std::string name = {});
    // Load of FindSystemFont(fileName); the error names the package to install.
    Result<Font*> LoadSystemFont(std::string_view fileName);
    // A loaded font by name; nullptr when none.
    Font* Find(std::string_view name) const;

  private:
    FT_LibraryRec_* library_ = nullptr;
    std::vector<std::unique_ptr<Font>> fonts_;
};

}  // namespace eng
