// Links: only web and mail links are opened, and the schemes allowed one by one.

#include <gtest/gtest.h>

#include "engine/platform/Links.h"

namespace eng {
namespace {

TEST(LinksTest, OpensOnlyHttpHttpsAndMailtoLinks) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {{"https://numbloom.example/games", true},
                          {"HTTP://numbloom.example", true},
                          {"mailto:support@numbloom.example", true},
                          {"market://details?id=example", false},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"https://", false},
                          {"", false}};
    RecordingLinks links;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(links.Open(c.url).ok(), c.opened);
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(links.Opened(), expected);
}

TEST(LinksTest, AnAllowedSchemeOpensAndNothingBroader) {
    RecordingLinks links;
    // Allowing "Market" covers both spellings below, since case does not matter on either side.
    // The whole scheme has to match: "marketing" merely begins with it and stays refused.
    ASSERT_TRUE(links.AllowScheme("Market"));
    EXPECT_TRUE(links.Open("market://details?id=example"));
    EXPECT_TRUE(links.Open("MARKET://details?id=example"));
    EXPECT_FALSE(links.Open("market:"));
    EXPECT_FALSE(links.Open("marketing://x"));
    EXPECT_FALSE(links.Open("itms-apps://x"));
    EXPECT_FALSE(links.Open("file:///etc/passwd"));
    EXPECT_EQ(links.Opened().size(), 2u);
    // Not schemes, or schemes never opened.
    for (const char* bad : {"", "1st", "mar ket", "market:", "file", "JavaScript", "data"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(links.AllowScheme(bad));
    }
    // The refused AllowScheme("JavaScript") above must have changed nothing.
    EXPECT_FALSE(links.Open("javascript:alert(1)"));
}

}  // namespace
}  // namespace eng
