#pragma once
// PictureCatalogue: the catalogue (categories in display order, their pictures and link tiles,
// the more-games entries), read from the built-in resource "catalogue.json".
//
// A category's position in CategoriesList is its category id; an entry's position in its
// category's coloringImage is its image id. Together they name a picture everywhere.
//
// One catalogue serves the whole run: the program makes it once, hands it to the screens
// through the app context (AppContext.h), and it survives screen changes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"

namespace eng {
class Resources;
}

namespace nb {

class PictureCatalogue : public eng::Component {
  public:
    // One entry of a category: a picture, or a link tile (Ads).
    struct ColoringImage {
        std::string filePath;  // picture file name inside its folder, no extension
        bool isSpecial = false;
        bool ads = false;                               // a link tile: no picture file
        std::string URL = "https://numbloom.example/";  // a link tile's link
        std::string SpecialImage;  // painted image of a special picture (resource path)
        std::string AdsImage;      // a link tile's picture (resource path)
    };
    // One category: its tab text (also the folder of its ordinary pictures) and entries.
    struct Categories {
        std::string CategoryName = "Category Name";
        std::vector<ColoringImage> coloringImage;
        bool isSpecial = false;  // every picture of the category is special
    };
    // One entry of the more-games page.
    struct MoreGame {
        std::string Icon;  // resource path of the icon
        std::string GameName = "<Put Your Game Name Here!>";
        std::string GameURL = "https://numbloom.example/";
    };

    // The game's configuration values (the settings page's links).
    struct Configuration {
        std::string privacyUrl;       // the privacy-policy link
        std::string supportEmail;     // the support address
        std::string applicationId;    // the game's identifier in the store
        std::string storeLinkScheme;  // the store's link scheme, without "://"
    };

    // The resource the catalogue is read from.
    static constexpr std::string_view kResourcePath = "catalogue.json";
    // The category of the player's own pictures: always the last tab, after the catalogue's
    // categories, so its id is the catalogue's category count. Its image ids are the
    // pictures' ids in the store (game/storage/OwnPictures.h), not positions.
    static constexpr std::string_view kOwnCategoryName = "My Pictures";

    Configuration config;
    std::vector<MoreGame> moreGames;
    std::vector<Categories> categoriesList;

    // Replaces the configuration and the lists with the catalogue in json. On failure they are
    // left empty and the error says why.
    eng::Status Parse(std::string_view json);
    // Reads kResourcePath from resources and parses it; a failure is also logged as one line.
    eng::Status Load(eng::Resources& resources);

    // The entry of picture imageId of category categoryId; nullptr when out of range.
    const ColoringImage* Find(std::int32_t categoryId, std::int32_t imageId) const;
    // Its category's or its own isSpecial is set (false when there is no such entry).
    bool IsSpecial(std::int32_t categoryId, std::int32_t imageId) const;
    // The resource path of the picture file: "Special/<FilePath>" for a special picture,
    // else "<CategoryName>/<FilePath>"; empty for a link tile or an unknown entry.
    std::string PicturePath(std::int32_t categoryId, std::int32_t imageId) const;
    // The category id of the player's own pictures: fixed, and above every catalogue
    // position, so that their artwork and progress (named by category and image id) stay
    // theirs when a later catalogue has more categories. Its tab comes after the
    // catalogue's.
    static constexpr std::int32_t kOwnCategoryId = 1000;
    // The most categories a catalogue may have: their ids stay below kOwnCategoryId.
    static constexpr std::size_t kMaxCategories = kOwnCategoryId;
    std::int32_t OwnCategoryId() const { return kOwnCategoryId; }
    // The tab text of category id c: its CategoryName, kOwnCategoryName for the own
    // category; empty for any other id.
    std::string CategoryNameOf(std::int32_t c) const;
    // The category id of the category named name (kOwnCategoryName included), or -1.
    std::int32_t CategoryIdOf(std::string_view name) const;
    // The image id of the picture with that FilePath in the category, or -1.
    std::int32_t ImageIdOf(std::int32_t categoryId, std::string_view filePath) const;

  protected:
    void Awake() override;
};

}  // namespace nb
