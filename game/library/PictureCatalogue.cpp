/*
 * Turns the catalogue's JSON text into the configuration, the categories and the more-games
 * entries, and answers lookups by category id and image id. Load fetches the resource and hands
 * its bytes to Parse, which works down through one reader per kind of object. A reader that fails
 * returns false with the reason in the shared error string, and the first failure ends the whole
 * parse. Missing members are accepted, members of a wrong type are not. Ids are positions in the
 * parsed lists, so they and the pointers from Find hold only until the next Parse.
 */
#include "game/library/PictureCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace nb {

namespace {

using nlohmann::json;

// The member as a T, or fallback when it is missing; false when it has another type.
template <class T>
bool Read(const json& object, const char* name, T& out, std::string& error) {
    // A missing or null member leaves out untouched, so the default written in the struct is the
    // fallback: an entry without "URL" keeps the default link.
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) {
            error = std::string("\"") + name + "\" is not true or false";
            return false;
        }
    } else {
        if (!it->is_string()) {
            error = std::string("\"") + name + "\" is not a string";
            return false;
        }
    }
    // The type was checked above, so get cannot throw a type error here.
    out = it->get<T>();
    return true;
}

// The member as an array (empty when missing); nullptr with error when it is not one.
const json* ReadArray(const json& object, const char* name, std::string& error) {
    // Static, because its address is returned and must stay valid after the call. Callers can then
    // loop over a missing list as over an empty one.
    static const json empty = json::array();
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return &empty;
    if (!it->is_array()) {
        error = std::string("\"") + name + "\" is not a list";
        return nullptr;
    }
    return &*it;
}

bool ReadEntry(const json& j, PictureCatalogue::ColoringImage& e, std::string& error) {
    if (!j.is_object()) {
        error = "a coloringImage entry is not an object";
        return false;
    }
    // The && chain stops at the first bad member, so error names that one.
    return Read(j, "FilePath", e.filePath, error) && Read(j, "isSpecial", e.isSpecial, error) &&
           Read(j, "Ads", e.ads, error) && Read(j, "URL", e.URL, error) &&
           Read(j, "SpecialImage", e.SpecialImage, error) && Read(j, "AdsImage", e.AdsImage, error);
}

bool ReadCategory(const json& j, PictureCatalogue::Categories& c, std::string& error) {
    if (!j.is_object()) {
        error = "a category is not an object";
        return false;
    }
    if (!Read(j, "CategoryName", c.CategoryName, error) ||
        !Read(j, "isSpecial", c.isSpecial, error))
        return false;
    const json* entries = ReadArray(j, "coloringImage", error);
    if (!entries) return false;
    // Entries keep the order of the file, since the position becomes the image id. A bad entry
    // fails the catalogue instead of being skipped, which would shift the ids of those after it.
    for (const json& e : *entries) {
        PictureCatalogue::ColoringImage entry;
        if (!ReadEntry(e, entry, error)) return false;
        c.coloringImage.push_back(std::move(entry));
    }
    return true;
}

bool ReadMoreGame(const json& j, PictureCatalogue::MoreGame& g, std::string& error) {
    if (!j.is_object()) {
        error = "a MoreGames entry is not an object";
        return false;
    }
    return Read(j, "Icon", g.Icon, error) && Read(j, "GameName", g.GameName, error) &&
           Read(j, "GameURL", g.GameURL, error);
}

bool ReadConfig(const json& root, PictureCatalogue::Configuration& c, std::string& error) {
    auto it = root.find("Config");
    if (it == root.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = "\"Config\" is not an object";
        return false;
    }
    return Read(*it, "PrivacyUrl", c.privacyUrl, error) &&
           Read(*it, "SupportEmail", c.supportEmail, error) &&
           Read(*it, "ApplicationId", c.applicationId, error) &&
           Read(*it, "StoreLinkScheme", c.storeLinkScheme, error);
}

// A catalogue that cannot be used as one.
eng::Error Damaged(std::string why) {
    return eng::Error(eng::ErrorKind::kDamaged, std::move(why));
}

}  // namespace

eng::Status PictureCatalogue::Parse(std::string_view text) {
    std::string error;
    // Emptied before any check, so that every failure return below leaves no trace of the previous
    // catalogue.
    config = {};
    categoriesList.clear();
    moreGames.clear();
    // With exceptions off, a syntax error gives a discarded value, which the next line tests
    // together with a root that is not an object, such as a list.
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return Damaged("not a JSON object");
    // Results gather in locals and move to the members only at the end. An error in "MoreGames",
    // found after all categories were read, therefore leaves no half-filled catalogue.
    Configuration read;
    if (!ReadConfig(root, read, error)) return Damaged(error);
    std::vector<Categories> categories;
    std::vector<MoreGame> games;
    const json* list = ReadArray(root, "CategoriesList", error);
    if (!list) return Damaged(error);
    // Exactly 1000 categories are accepted: their ids run from 0 to 999, one below kOwnCategoryId.
    // With 1001, the last would get id 1000 and collide with the player's own pictures.
    if (list->size() > kMaxCategories)
        return Damaged("\"CategoriesList\" has more than " + std::to_string(kMaxCategories) +
                       " categories");
    for (const json& j : *list) {
        Categories c;
        if (!ReadCategory(j, c, error)) return Damaged(error);
        categories.push_back(std::move(c));
    }
    const json* more = ReadArray(root, "MoreGames", error);
    if (!more) return Damaged(error);
    for (const json& j : *more) {
        MoreGame g;
        if (!ReadMoreGame(j, g, error)) return Damaged(error);
        games.push_back(std::move(g));
    }
    config = std::move(read);
    categoriesList = std::move(categories);
    moreGames = std::move(games);
    return eng::Ok();
}

eng::Status PictureCatalogue::Load(eng::Resources& resources) {
    const eng::LoadedAsset loaded = resources.Load(kResourcePath);
    if (!loaded) {
        // The kind of the resource error is kept, and only the text gains a prefix.
        eng::Error failure(loaded.kind(),
                           "[ImageManager] cannot read \"catalogue.json\": " + loaded.error());
        eng::Log::Error(failure.text);
        return failure;
    }
    const eng::BinaryAsset& asset = **loaded;
    // The view borrows the asset's bytes with their explicit length, so no terminating zero is
    // needed. loaded must stay alive until Parse returns.
    std::string_view text(reinterpret_cast<const char*>(asset.bytes.data()), asset.bytes.size());
    if (const eng::Status parsed = Parse(text); !parsed) {
        eng::Error failure(parsed.kind(), "[ImageManager] \"catalogue.json\": " + parsed.error());
        eng::Log::Error(failure.text);
        return failure;
    }
    return eng::Ok();
}

const PictureCatalogue::ColoringImage* PictureCatalogue::Find(std::int32_t categoryId,
                                                              std::int32_t imageId) const {
    // The sign is tested before the cast to unsigned. The own category's id also ends here with
    // nullptr, because a parsed list has no position 1000.
    if (categoryId < 0 || static_cast<std::size_t>(categoryId) >= categoriesList.size())
        return nullptr;
    const auto& entries = categoriesList[static_cast<std::size_t>(categoryId)].coloringImage;
    if (imageId < 0 || static_cast<std::size_t>(imageId) >= entries.size()) return nullptr;
    return &entries[static_cast<std::size_t>(imageId)];
}

bool PictureCatalogue::IsSpecial(std::int32_t categoryId, std::int32_t imageId) const {
    const ColoringImage* entry = Find(categoryId, imageId);
    if (!entry) return false;
    // Find succeeded, so categoryId is known to be in range and can index the list directly.
    return entry->isSpecial || categoriesList[static_cast<std::size_t>(categoryId)].isSpecial;
}

std::string PictureCatalogue::PicturePath(std::int32_t categoryId, std::int32_t imageId) const {
    const ColoringImage* entry = Find(categoryId, imageId);
    // Link tiles are refused before the special test, so one in a special category still gives an
    // empty path. Special pictures of all categories share one folder, so their file names must
    // differ across categories to name different files.
    if (!entry || entry->ads) return {};
    if (IsSpecial(categoryId, imageId)) return "Special/" + entry->filePath;
    return categoriesList[static_cast<std::size_t>(categoryId)].CategoryName + "/" +
           entry->filePath;
}

std::string PictureCatalogue::CategoryNameOf(std::int32_t c) const {
    // Tested before the range check, which would otherwise answer the own id with an empty name.
    if (c == OwnCategoryId()) return std::string(kOwnCategoryName);
    if (c < 0 || static_cast<std::size_t>(c) >= categoriesList.size()) return {};
    return categoriesList[static_cast<std::size_t>(c)].CategoryName;
}

std::int32_t PictureCatalogue::CategoryIdOf(std::string_view name) const {
    // Parse does not refuse repeated names: the first category with the name wins, and a catalogue
    // category called like the own one is found before it.
    for (std::size_t i = 0; i < categoriesList.size(); ++i)
        if (categoriesList[i].CategoryName == name) return static_cast<std::int32_t>(i);
    if (name == kOwnCategoryName) return OwnCategoryId();
    return -1;
}

std::int32_t PictureCatalogue::ImageIdOf(std::int32_t categoryId, std::string_view filePath) const {
    if (categoryId < 0 || static_cast<std::size_t>(categoryId) >= categoriesList.size()) return -1;
    const auto& entries = categoriesList[static_cast<std::size_t>(categoryId)].coloringImage;
    // Link tiles are passed over but still count as positions: with a link tile first and "cat"
    // second, "cat" has image id 1.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].ads && entries[i].filePath == filePath) return static_cast<std::int32_t>(i);
    return -1;
}

void PictureCatalogue::Awake() {
    engine().MarkSurvivesScreenChange(gameObject());
}

}  // namespace nb
