/*
 * Builds the test set of services over a temporary folder and checks where each one keeps its
 * files. The first set is destroyed at the end of the inner block, and a second one on the same
 * folders must then read back the setting written by the first.
 */
#include "engine/platform/Services.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

using testing::TempDir;

TEST(Services, TestSetLivesInTheTemporaryFolder) {
    TempDir dir;
    dir.Write("assets/Animals/cat", "cat");
    {
        auto services = Services::ForTests(dir / "assets", dir.Path());
        ASSERT_TRUE(services->resources && services->settings && services->dataFolder);
        EXPECT_EQ(services->resources->Root(), dir / "assets");
        // The returned asset is dropped at once, so from here only the cache holds it and the low
        // memory notice below can remove it.
        EXPECT_TRUE(services->resources->Load("Animals/cat"));
        EXPECT_EQ(services->dataFolder->Path(), (dir / "data").string());
        EXPECT_TRUE(services->dataFolder->Ready());

        services->settings->SetInt("Sound", 1);
        EXPECT_EQ(services->settings->File(),
                  dir / "data" / std::string(Services::kSettingsFileName));

        // The usual wiring: low memory drops the cached resources nobody holds.
        Connection onLowMemory =
            services->lowMemory.Subscribe([&] { services->resources->UnloadUnused(); });
        services->lowMemory.Notify();
        EXPECT_EQ(services->resources->CachedCount(), 0u);
    }
    auto reopened = Services::ForTests(dir / "assets", dir.Path());
    EXPECT_EQ(reopened->settings->GetInt("Sound", 0), 1);
}

}  // namespace
}  // namespace eng
