// The built-in pack as committed in assets/: the catalogue's format and rules, and every
// file it names (pictures read and pass the picture checks; images and sounds are there and
// well formed). A failing case lists every offending file, so that one run shows them all.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/Check.h"
#include "picture/LoadWorker.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The committed pack, or (NB_PACK_ASSETS) a pack built elsewhere, to try a compiler on it.
const fs::path kAssets = std::getenv("NB_PACK_ASSETS") ? fs::path(std::getenv("NB_PACK_ASSETS"))
                                                       : fs::path(NB_SOURCE_DIR) / "assets";

std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& b, size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// Width and height from a PNG's header, or none when the bytes are not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return std::nullopt;
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return std::nullopt;
    return std::make_pair(static_cast<int>(BigEndian32(b, 16)),
                          static_cast<int>(BigEndian32(b, 20)));
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += "\n  " + line;
    return out;
}

// The outline of a picture at a coarse scale: a grid of sample points over the picture,
// each holding the region whose triangles cover it (-1: none), and from it the edge cells,
// whose region differs from the one to their right or above. A recoloured copy, or the same
// geometry from another seed that only changes colours, has the same edge cells.
std::vector<bool> OutlineSignature(const nb::ShapesData& picture) {
    constexpr int kColumns = 60, kRows = 80;
    std::vector<int> owner(kColumns * kRows, -1);
    const double cellW = static_cast<double>(picture.imageWidth) / kColumns;
    const double cellH = static_cast<double>(picture.imageHeight) / kRows;
    for (const auto& shape : picture.shapes) {
        const auto& v = shape.vertices;
        for (size_t t = 0; t + 2 < shape.triangles.size(); t += 3) {
            double x[3], y[3];
            for (int k = 0; k < 3; ++k) {
                const eng::Vec2 p = v[shape.triangles[t + static_cast<size_t>(k)]];
                x[k] = shape.bounds.minX + p.x;
                y[k] = shape.bounds.minY + p.y;
            }
            const double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
            if (area == 0) continue;
            const int i0 = std::max(0, static_cast<int>(std::min({x[0], x[1], x[2]}) / cellW));
            const int i1 =
                std::min(kColumns - 1, static_cast<int>(std::max({x[0], x[1], x[2]}) / cellW));
            const int j0 = std::max(0, static_cast<int>(std::min({y[0], y[1], y[2]}) / cellH));
            const int j1 =
                std::min(kRows - 1, static_cast<int>(std::max({y[0], y[1], y[2]}) / cellH));
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i) {
                    const double px = (i + 0.5) * cellW, py = (j + 0.5) * cellH;
                    // Inside when the point is on the same side of all three edges.
                    const double a = ((x[1] - px) * (y[2] - py) - (x[2] - px) * (y[1] - py)) / area;
                    const double b = ((x[2] - px) * (y[0] - py) - (x[0] - px) * (y[2] - py)) / area;
                    if (a >= 0 && b >= 0 && a + b <= 1)
                        owner[static_cast<size_t>(j * kColumns + i)] = shape.id;
                }
        }
    }
    std::vector<bool> edges(owner.size(), false);
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i) {
            const int here = owner[static_cast<size_t>(j * kColumns + i)];
            const bool right =
                i + 1 < kColumns && owner[static_cast<size_t>(j * kColumns + i + 1)] != here;
            const bool above =
                j + 1 < kRows && owner[static_cast<size_t>((j + 1) * kColumns + i)] != here;
            edges[static_cast<size_t>(j * kColumns + i)] = right || above;
        }
    return edges;
}

// The share of edge cells two outlines have in common (of the cells either has).
double SharedEdges(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        both += a[k] && b[k] ? 1 : 0;
        either += a[k] || b[k] ? 1 : 0;
    }
    return either ? static_cast<double>(both) / either : 1.0;
}

// One catalogue entry as the game resolves it.
struct Entry {
    std::string category;
    bool ads = false;
    bool special = false;          // its own flag or its category's
    bool categorySpecial = false;  // its category's flag
    std::string resource;          // picture resource path (none for a link tile)
    std::string image;             // specialImage or AdsImage
};

class Pack : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::ifstream in(kAssets / "catalogue.json");
        ASSERT_TRUE(in) << "assets/catalogue.json is missing";
        catalogue_ = json::parse(in, nullptr, /*allow_exceptions=*/false);
        ASSERT_FALSE(catalogue_.is_discarded()) << "assets/catalogue.json is not valid JSON";
        for (const auto& category : catalogue_.value("CategoriesList", json::array())) {
            const std::string name = category.value("CategoryName", "");
            const bool special = category.value("isSpecial", false);
            for (const auto& item : category.value("coloringImage", json::array())) {
                Entry e;
                e.category = name;
                e.ads = item.value("Ads", false);
                e.categorySpecial = special;
                e.special = !e.ads && (special || item.value("isSpecial", false));
                if (!e.ads) {
                    e.resource = (e.special ? std::string("Special") : name) + "/" +
                                 item.value("FilePath", "");
                }
                e.image = item.value(e.ads ? "AdsImage" : "SpecialImage", "");
                entries_.push_back(e);
            }
        }
    }

    static std::vector<const Entry*> Pictures() {
        std::vector<const Entry*> out;
        for (const auto& e : entries_)
            if (!e.ads) out.push_back(&e);
        return out;
    }

    static inline json catalogue_;
    static inline std::vector<Entry> entries_;
};

// A misspelt member would silently read as its default, so only known names may appear.
TEST_F(Pack, CatalogueUsesOnlyKnownMembers) {
    const std::set<std::string> top = {"Config", "CategoriesList", "MoreGames"};
    const std::set<std::string> config = {"PrivacyUrl", "SupportEmail", "ApplicationId",
                                          "StoreLinkScheme"};
    const std::set<std::string> category = {"CategoryName", "isSpecial", "coloringImage"};
    const std::set<std::string> entry = {"FilePath", "isSpecial",    "Ads",
                                         "URL",      "SpecialImage", "AdsImage"};
    const std::set<std::string> game = {"Icon", "GameName", "GameURL"};
    std::vector<std::string> unknown;
    auto Expect = [&](const json& object, const std::set<std::string>& known,
                      const std::string& where) {
        for (const auto& [key, value] : object.items())
            if (!known.count(key)) unknown.push_back(where + ": " + key);
    };
    Expect(catalogue_, top, "catalogue");
    Expect(catalogue_.value("Config", json::object()), config, "Config");
    for (const auto& c : catalogue_.value("CategoriesList", json::array())) {
        Expect(c, category, "category " + c.value("CategoryName", "?"));
        for (const auto& e : c.value("coloringImage", json::array()))
            Expect(e, entry, c.value("CategoryName", "?") + " entry " + e.value("FilePath", "?"));
    }
    for (const auto& g : catalogue_.value("MoreGames", json::array()))
        Expect(g, game, "MoreGames " + g.value("GameName", "?"));
    EXPECT_TRUE(unknown.empty()) << "unknown members:" << Join(unknown);

    const json cfg = catalogue_.value("Config", json::object());
    for (const auto& key : config)
        EXPECT_FALSE(cfg.value(key, std::string()).empty()) << "Config." << key << " is empty";
    EXPECT_EQ(cfg.value("PrivacyUrl", std::string()).rfind("https://", 0), 0u);
}

TEST_F(Pack, CategoriesHoldEnoughPicturesWithOneSpecialCategoryAndTwoLinkTiles) {
    const auto& categories = catalogue_["CategoriesList"];
    ASSERT_GE(categories.size(), 6u);
    int specialCategories = 0;
    std::set<std::string> names;
    for (const auto& c : categories) {
        const std::string name = c.value("CategoryName", "");
        EXPECT_TRUE(names.insert(name).second) << "category " << name << " appears twice";
        specialCategories += c.value("isSpecial", false) ? 1 : 0;
        int pictures = 0;
        for (const auto& e : c["coloringImage"]) pictures += e.value("Ads", false) ? 0 : 1;
        EXPECT_GE(pictures, 8) << "category " << name << " has too few pictures to scroll";
    }
    EXPECT_EQ(specialCategories, 1);

    int linkTiles = 0, specialElsewhere = 0;
    std::vector<std::string> problems;
    std::set<std::string> resources;
    for (const auto& e : entries_) {
        if (e.ads) {
            ++linkTiles;
            if (e.image.empty()) problems.push_back(e.category + ": a link tile without AdsImage");
            continue;
        }
        if (!resources.insert(e.resource).second) problems.push_back(e.resource + " named twice");
        if (e.special && e.image.empty())
            problems.push_back(e.resource + ": special without SpecialImage");
        if (!e.special && !e.image.empty())
            problems.push_back(e.resource + ": SpecialImage on a picture that is not special");
        if (e.special && !e.categorySpecial) ++specialElsewhere;
    }
    for (const auto& c : categories)
        for (const auto& e : c["coloringImage"])
            if (e.value("Ads", false) && e.value("URL", std::string()).rfind("https://", 0) != 0)
                problems.push_back(c.value("CategoryName", "") +
                                   ": a link tile without an https URL");
    EXPECT_EQ(linkTiles, 2);
    EXPECT_GE(specialElsewhere, 2) << "a few special pictures belong in ordinary categories";
    EXPECT_EQ(catalogue_["MoreGames"].size(), 2u);
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// What `numbloom-picture check` verifies, on every picture the catalogue names, after
// reading it with the game's own reader; plus the bounds that make a picture playable.
TEST_F(Pack, EveryPictureReadsAndPassesCheck) {
    std::vector<std::string> problems;
    for (const Entry* e : Pictures()) {
        auto bytes = ReadFile(kAssets / e->resource);
        if (!bytes) {
            problems.push_back(e->resource + ": missing");
            continue;
        }
        auto read = nb::ReadPicture(std::move(*bytes));
        if (!read) {
            problems.push_back(e->resource + ": " + read.error());
            continue;
        }
        const std::shared_ptr<nb::ShapesData>& picture = *read;
        for (const auto& breach : content::CheckPicture(*picture))
            problems.push_back(e->resource + ": " + breach);
        int regions = 0;
        for (const auto& shape : picture->shapes) regions += shape.colorIndex >= 0 ? 1 : 0;
        const auto colours = picture->colors.size();
        if (colours < 8 || colours > 24)
            problems.push_back(e->resource + ": " + std::to_string(colours) + " colours");
        if (regions < 40 || regions > 400)
            problems.push_back(e->resource + ": " + std::to_string(regions) + " regions");
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// Every picture is its own drawing: none may repeat another's outline with other colours.
// Drawings on one plan (the mandalas' rings at fixed radii) share up to about three quarters
// of their edge cells; a copy, recoloured or not, shares them all.
TEST_F(Pack, NoTwoPicturesShareAnOutline) {
    std::vector<std::pair<std::string, std::vector<bool>>> outlines;
    for (const Entry* e : Pictures()) {
        auto bytes = ReadFile(kAssets / e->resource);
        auto picture = bytes ? nb::ReadPicture(std::move(*bytes)).value_or(nullptr) : nullptr;
        if (picture) outlines.emplace_back(e->resource, OutlineSignature(*picture));
    }
    std::vector<std::string> alike;
    for (size_t i = 0; i < outlines.size(); ++i)
        for (size_t j = i + 1; j < outlines.size(); ++j) {
            const double shared = SharedEdges(outlines[i].second, outlines[j].second);
            if (shared >= 0.85)
                alike.push_back(outlines[i].first + " and " + outlines[j].first + ": " +
                                std::to_string(static_cast<int>(shared * 100)) +
                                "% of edges shared");
        }
    EXPECT_TRUE(alike.empty()) << "pictures with the same outline:" << Join(alike);
}

// The legibility breaches of every picture whose breach text contains `kind`.
std::vector<std::string> LegibilityBreaches(const std::vector<const Entry*>& pictures,
                                            const std::vector<std::string>& kinds) {
    std::vector<std::string> problems;
    for (const Entry* e : pictures) {
        auto bytes = ReadFile(kAssets / e->resource);
        auto picture = bytes ? nb::ReadPicture(std::move(*bytes)).value_or(nullptr) : nullptr;
        if (!picture) continue;  // EveryPictureReadsAndPassesCheck names it
        for (const auto& breach : content::CheckLegibility(*picture))
            for (const auto& kind : kinds)
                if (breach.find(kind) != std::string::npos)
                    problems.push_back(e->resource + ": " + breach);
    }
    return problems;
}

// No region thinner than the lines around it, and a number on every piece of a region big
// enough to see.
TEST_F(Pack, NoSliversAndANumberOnEveryVisiblePiece) {
    const auto problems = LegibilityBreaches(Pictures(), {"a sliver", "carries no number"});
    EXPECT_TRUE(problems.empty()) << problems.size() << " breaches:" << Join(problems);
}

// Painted images are stretched once over their picture, so they must match its size.
TEST_F(Pack, EveryNamedImageIsAPngAndPaintedImagesMatchTheirPicture) {
    std::vector<std::string> problems;
    auto Png = [&](const std::string& path) -> std::optional<std::pair<int, int>> {
        auto bytes = ReadFile(kAssets / path);
        if (!bytes) {
            problems.push_back(path + ": missing");
            return std::nullopt;
        }
        auto size = PngSize(*bytes);
        if (!size) problems.push_back(path + ": not a PNG");
        return size;
    };
    for (const auto& e : entries_) {
        if (e.image.empty()) continue;
        auto size = Png(e.image);
        if (!size || e.ads) continue;
        auto bytes = ReadFile(kAssets / e.resource);
        auto picture = bytes ? nb::ReadPicture(std::move(*bytes)).value_or(nullptr) : nullptr;
        if (picture && *size != std::make_pair(picture->imageWidth, picture->imageHeight))
            problems.push_back(e.image + ": " + std::to_string(size->first) + " x " +
                               std::to_string(size->second) + ", its picture " +
                               std::to_string(picture->imageWidth) + " x " +
                               std::to_string(picture->imageHeight));
    }
    for (const auto& g : catalogue_["MoreGames"]) Png(g.value("Icon", ""));
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// A picture left behind by a renamed or removed entry would ship unseen.
TEST_F(Pack, PictureFoldersHoldOnlyWhatTheCatalogueNames) {
    std::set<std::string> named, folders;
    for (const Entry* e : Pictures()) {
        named.insert(e->resource);
        folders.insert(e->resource.substr(0, e->resource.find('/')));
    }
    std::vector<std::string> orphans;
    for (const auto& folder : folders)
        for (const auto& file : fs::recursive_directory_iterator(kAssets / folder)) {
            const std::string rel = fs::relative(file.path(), kAssets).generic_string();
            if (file.is_regular_file() && !named.count(rel)) orphans.push_back(rel);
        }
    EXPECT_TRUE(orphans.empty()) << "files no entry names:" << Join(orphans);
}

// The two effects the colouring screen plays: 16-bit PCM WAV, the chime the shorter.
TEST_F(Pack, SoundEffectsAreShortPcmWaves) {
    auto Seconds = [](const std::string& name) -> double {
        auto b = ReadFile(kAssets / "Sounds" / name);
        if (!b || b->size() < 44 || std::string(b->begin(), b->begin() + 4) != "RIFF" ||
            std::string(b->begin() + 8, b->begin() + 16) != "WAVEfmt " ||
            std::string(b->begin() + 36, b->begin() + 40) != "data")
            return -1;
        const auto format = LittleEndian(*b, 20, 2), channels = LittleEndian(*b, 22, 2);
        const auto rate = LittleEndian(*b, 24, 4), bits = LittleEndian(*b, 34, 2);
        const auto data = LittleEndian(*b, 40, 4);
        if (format != 1 || bits != 16 || channels == 0 || rate == 0) return -1;
        return static_cast<double>(data) / (rate * channels * 2);
    };
    const double chime = Seconds("colour-finished.wav");
    const double flourish = Seconds("picture-finished.wav");
    EXPECT_GT(chime, 0.2);
    EXPECT_LT(chime, 1.5);
    EXPECT_GT(flourish, chime);
    EXPECT_LT(flourish, 4.0);
}

}  // namespace
