// The catalogue reader: the value of every member left out, the picture paths that follow
// from the special flags, the lookups by name, and catalogues it refuses.

#include <gtest/gtest.h>

#include <string>

#include "game/library/PictureCatalogue.h"

namespace nb {
namespace {

// The JSON holds one empty object at each level, so the lists get one entry each while none of the
// entry's members is given. The values checked are therefore the reader's own defaults, and a
// changed default has to be changed here too.
TEST(PictureCatalogueParse, MembersLeftOutTakeTheirDefaults) {
    PictureCatalogue m;
    const eng::Status parsed =
        m.Parse(R"({"CategoriesList": [{"coloringImage": [{}]}], "MoreGames": [{}]})");
    ASSERT_TRUE(parsed) << parsed.error();
    // Fatal, because the references that follow index into the lists: with EXPECT the test would
    // go on and read element 0 of an empty vector.
    ASSERT_EQ(m.categoriesList.size(), 1u);
    const PictureCatalogue::Categories& c = m.categoriesList[0];
    EXPECT_EQ(c.CategoryName, "Category Name");
    EXPECT_FALSE(c.isSpecial);
    ASSERT_EQ(c.coloringImage.size(), 1u);
    const PictureCatalogue::ColoringImage& e = c.coloringImage[0];
    EXPECT_EQ(e.filePath, "");
    EXPECT_FALSE(e.isSpecial);
    EXPECT_FALSE(e.ads);
    // Unlike the path and the image names, a link left out does not come back empty, so a test for
    // an empty URL would not tell that the member was missing.
    EXPECT_EQ(e.URL, "https://numbloom.example/");
    EXPECT_EQ(e.SpecialImage, "");
    EXPECT_EQ(e.AdsImage, "");
    ASSERT_EQ(m.moreGames.size(), 1u);
    EXPECT_EQ(m.moreGames[0].Icon, "");
    EXPECT_EQ(m.moreGames[0].GameName, "<Put Your Game Name Here!>");
    EXPECT_EQ(m.moreGames[0].GameURL, "https://numbloom.example/");

    // Null counts as left out; an empty object has no categories and no games.
    ASSERT_TRUE(m.Parse(R"({"CategoriesList": [{"CategoryName": null, "coloringImage": null}]})"));
    EXPECT_EQ(m.categoriesList.at(0).CategoryName, "Category Name");
    EXPECT_TRUE(m.categoriesList.at(0).coloringImage.empty());
    // The object still holds the category from the parse before. Both lists coming out empty shows
    // that Parse replaces the old contents and does not add to them.
    ASSERT_TRUE(m.Parse("{}"));
    EXPECT_TRUE(m.categoriesList.empty());
    EXPECT_TRUE(m.moreGames.empty());
}

// A picture's path is a folder and its FilePath joined by a slash. The folder is the CategoryName,
// or "Special" if either the picture or its category carries the special flag. The catalogue here
// has one picture for each way to reach that choice, and a link tile that has no picture at all.
TEST(PictureCatalogueParse, GivenMembersAreReadAndSpecialPicturesLiveInTheirOwnFolder) {
    PictureCatalogue m;
    const eng::Status parsed = m.Parse(R"({
        "Config": {"PrivacyUrl": "https://p.example/", "SupportEmail": "s@p.example",
                   "ApplicationId": "p.game", "StoreLinkScheme": "market"},
        "CategoriesList": [
          {"CategoryName": "Animals", "coloringImage": [
            {"FilePath": "cat"},
            {"FilePath": "owl", "isSpecial": true, "SpecialImage": "Painted/owl.png"},
            {"Ads": true, "URL": "https://g.example/", "AdsImage": "Tiles/g.png"}]},
          {"CategoryName": "Glow", "isSpecial": true, "coloringImage": [{"FilePath": "moth"}]}],
        "MoreGames": [{"Icon": "Icons/g.png", "GameName": "G", "GameURL": "https://g.example/"}]
      })");
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(m.config.privacyUrl, "https://p.example/");
    EXPECT_EQ(m.config.supportEmail, "s@p.example");
    EXPECT_EQ(m.config.applicationId, "p.game");
    EXPECT_EQ(m.config.storeLinkScheme, "market");
    ASSERT_EQ(m.categoriesList.size(), 2u);
    const auto& owl = m.categoriesList[0].coloringImage.at(1);
    // SpecialImage is kept just as given and plays no part in the picture path: the table below
    // still expects "Special/owl", made from FilePath.
    EXPECT_EQ(owl.SpecialImage, "Painted/owl.png");
    const auto& tile = m.categoriesList[0].coloringImage.at(2);
    EXPECT_TRUE(tile.ads);
    EXPECT_EQ(tile.URL, "https://g.example/");
    EXPECT_EQ(tile.AdsImage, "Tiles/g.png");
    ASSERT_EQ(m.moreGames.size(), 1u);
    EXPECT_EQ(m.moreGames[0].Icon, "Icons/g.png");
    EXPECT_EQ(m.moreGames[0].GameName, "G");
    EXPECT_EQ(m.moreGames[0].GameURL, "https://g.example/");

    // Category and image are positions in the lists, counted from 0. For {1, 0}, "moth" has no
    // flag of its own, but its category "Glow" has one, so the path is "Special/moth" and not
    // "Glow/moth". Positions outside the lists, negative ones included, give false and an empty
    // path, so callers may ask without checking the range first.
    struct Case {
        int category, image;
        bool special;
        const char* path;
    } cases[] = {
        {0, 0, false, "Animals/cat"},  // ordinary: the category's folder
        {0, 1, true, "Special/owl"},   // the picture is special
        {0, 2, false, ""},             // a link tile has no picture file
        {1, 0, true, "Special/moth"},  // the category is special
        {0, 3, false, ""},             // no such entry
        {2, 0, false, ""},             // no such category
        {-1, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << "/" << c.image);
        EXPECT_EQ(m.IsSpecial(c.category, c.image), c.special);
        EXPECT_EQ(m.PicturePath(c.category, c.image), c.path);
    }

    // The id is the category's position, so the second one is 1. Names are compared with case,
    // which is why "glow" finds nothing and gives -1.
    EXPECT_EQ(m.CategoryIdOf("Glow"), 1);
    EXPECT_EQ(m.CategoryIdOf("glow"), -1);
    EXPECT_EQ(m.ImageIdOf(0, "owl"), 1);
    // The link tile at position 2 has an empty FilePath, so comparing names alone would match it
    // and return 2. The lookup has to pass over such tiles.
    EXPECT_EQ(m.ImageIdOf(0, ""), -1) << "the link tile is not a picture";
    // The search stays inside the category asked for: "owl" exists, but in category 0. A category
    // past the end also gives -1.
    EXPECT_EQ(m.ImageIdOf(1, "owl"), -1);
    EXPECT_EQ(m.ImageIdOf(5, "owl"), -1);
}

// Each case puts one value of the wrong type at one depth and expects the whole catalogue to be
// refused. Null depends on its place: as the value of a category's member it counts as left out,
// but as an entry of MoreGames it is an error.
TEST(PictureCatalogueParse, ACatalogueOfTheWrongShapeIsRefusedAndLeavesTheListsEmpty) {
    struct Case {
        const char* json;
        // Compared as a whole, so rewording a message in the reader means changing it here as
        // well.
        const char* error;
    } cases[] = {
        {"{", "not a JSON object"},
        {"[]", "not a JSON object"},
        {R"({"CategoriesList": {}})", "\"CategoriesList\" is not a list"},
        {R"({"CategoriesList": [3]})", "a category is not an object"},
        {R"({"CategoriesList": [{"CategoryName": 3}]})", "\"CategoryName\" is not a string"},
        {R"({"CategoriesList": [{"isSpecial": "yes"}]})", "\"isSpecial\" is not true or false"},
        {R"({"CategoriesList": [{"coloringImage": "cat"}]})", "\"coloringImage\" is not a list"},
        {R"({"CategoriesList": [{"coloringImage": ["cat"]}]})",
         "a coloringImage entry is not an object"},
        {R"({"CategoriesList": [{"coloringImage": [{"FilePath": 1}]}]})",
         "\"FilePath\" is not a string"},
        {R"({"CategoriesList": [{"coloringImage": [{"isSpecial": 1}]}]})",
         "\"isSpecial\" is not true or false"},
        {R"({"CategoriesList": [{"coloringImage": [{"Ads": "true"}]}]})",
         "\"Ads\" is not true or false"},
        {R"({"CategoriesList": [{"coloringImage": [{"URL": false}]}]})", "\"URL\" is not a string"},
        {R"({"CategoriesList": [{"coloringImage": [{"SpecialImage": []}]}]})",
         "\"SpecialImage\" is not a string"},
        {R"({"CategoriesList": [{"coloringImage": [{"AdsImage": {}}]}]})",
         "\"AdsImage\" is not a string"},
        {R"({"MoreGames": 1})", "\"MoreGames\" is not a list"},
        {R"({"MoreGames": [null]})", "a MoreGames entry is not an object"},
        {R"({"MoreGames": [{"Icon": 1}]})", "\"Icon\" is not a string"},
        {R"({"MoreGames": [{"GameName": true}]})", "\"GameName\" is not a string"},
        {R"({"MoreGames": [{"GameURL": 2}]})", "\"GameURL\" is not a string"},
        {R"({"Config": []})", "\"Config\" is not an object"},
        {R"({"Config": {"StoreLinkScheme": 1}})", "\"StoreLinkScheme\" is not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        PictureCatalogue m;
        // A good catalogue is read first, so that the config and both lists have something in
        // them. On a new object the checks for emptiness at the end would pass even if a refused
        // parse cleared nothing.
        ASSERT_TRUE(m.Parse(R"({"Config": {"PrivacyUrl": "https://p.example/"},
                                "CategoriesList": [{"coloringImage": [{}]}], "MoreGames": [{}]})"));
        const eng::Status parsed = m.Parse(c.json);
        // Being fatal, a case that is wrongly accepted ends the whole test, and the cases after it
        // do not run. The trace above names the JSON at fault.
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error(), c.error);
        // Everything is dropped, not just the part that failed: a bad "Icon" in MoreGames also
        // clears the privacy address and the category left by the parse before.
        EXPECT_TRUE(m.config.privacyUrl.empty());
        EXPECT_TRUE(m.categoriesList.empty());
        EXPECT_TRUE(m.moreGames.empty());
    }
}

}  // namespace
}  // namespace nb
