// Links: only web and mail links are opened.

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

}  // namespace
}  // namespace eng
