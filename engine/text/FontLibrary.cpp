/*
 * Finds font files on disk, opens them with FreeType and keeps the resulting fonts until the
 * library goes. LoadSystemFont turns a bare file name into a path through FindSystemFont and
 * passes it to Load, which reuses an open font or appends a new one to fonts_. Failures come back
 * as error results.
 */
#include "engine/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <system_error>

namespace eng {
namespace {

// The Debian package that ships a font file, for the error message.
std::string_view PackageOf(std::string_view fileName) {
    if (fileName.starts_with("DejaVu")) return "fonts-dejavu-core";
    if (fileName.starts_with("Comfortaa")) return "fonts-comfortaa";
    return {};
}

}  // namespace

std::optional<std::filesystem::path> FindSystemFont(std::string_view fileName) {
    namespace fs = std::filesystem;
    static constexpr std::array<const char*, 2> kFolders = {"/usr/share/fonts/truetype/dejavu",
                                                            "/usr/share/fonts/truetype/comfortaa"};
    std::error_code ec;
    for (const char* folder : kFolders) {
        const fs::path candidate = fs::path(folder) / fileName;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    const fs::path root = "/usr/share/fonts";
    if (!fs::is_directory(root, ec)) return std::nullopt;
    // Errors go to ec instead of being thrown; one met while walking ends the search with nullopt.
    for (fs::recursive_directory_iterator
             it(root, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

FontLibrary::FontLibrary() {
    // A null library_ marks the failed start; Load and the destructor test for it.
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FontLibrary::~FontLibrary() {
    fonts_.clear();  // faces go before the library
    if (library_) FT_Done_FreeType(library_);
}

Result<Font*> FontLibrary::Load(const std::filesystem::path& file, std::string name) {
    if (!library_) return Error("FreeType could not be started");
    // Paths are compared as spelled, without resolving links. A repeated load ignores name: the
    // font keeps its first one.
    for (const auto& font : fonts_)
        if (font->File() == file) return font.get();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return Error(ErrorKind::kNotFound, "font file not found: " + file.string());
    FT_Face face = nullptr;
    const FT_Error error = FT_New_Face(library_, file.c_str(), 0, &face);
    if (error != 0) {
        // Null when FreeType was built without its error texts; the number is reported then.
        const char* reason = FT_Error_String(error);
        return Error(ErrorKind::kDamaged,
                     "could not open the font " + file.string() + ": " +
                         (reason ? reason : "FreeType error " + std::to_string(error)));
    }
    if (!(face->face_flags & FT_FACE_FLAG_SCALABLE)) {
        // No Font owns the face yet, so this exit has to free it.
        FT_Done_Face(face);
        return Error(ErrorKind::kDamaged, "not a scalable font: " + file.string());
    }
    if (name.empty()) name = file.stem().string();
    // make_unique could not reach Font's private constructor, open here through friendship.
    // Growing the vector moves only the unique_ptrs, so Font pointers handed out earlier stay
    // valid.
    fonts_.push_back(std::unique_ptr<Font>(new Font(face, std::move(name), file)));
    return fonts_.back().get();
}

Result<Font*> FontLibrary::LoadSystemFont(std::string_view fileName) {
    const auto path = FindSystemFont(fileName);
    if (!path) {
        std::string error = "font " + std::string(fileName) + " not found under /usr/share/fonts";
        if (const auto package = PackageOf(fileName); !package.empty())
            error += " (install the Debian package " + std::string(package) + ")";
        return Error(ErrorKind::kNotFound, std::move(error));
    }
    return Load(*path);
}

// Names may repeat; the font loaded first wins.
Font* FontLibrary::Find(std::string_view name) const {
    for (const auto& font : fonts_)
        if (font->Name() == name) return font.get();
    return nullptr;
}

}  // namespace eng
