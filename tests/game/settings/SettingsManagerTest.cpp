/*
 * Runs the settings manager without a screen, over a store, recorded links and hooks that note
 * each call, and reads the results back from those. Stored preferences take effect when Start is
 * called, so the tests fill the store first; the setters then write to the store at once. The
 * count of page starts lives outside the manager, which lets several managers share it.
 */
#include "game/settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settings/MailLink.h"

namespace nb {
namespace {

// The hooks capture this, so a Page must stay where it was built: in a copy they would still write
// to the lists of the first one.
struct Page {
    Page() { EXPECT_TRUE(links.AllowScheme("market")); }
    eng::SettingsStore store;
    eng::RecordingLinks links;
    std::vector<bool> sounds;
    std::vector<bool> prompts;
    int deletes = 0;
    std::int32_t starts = 0;  // the run's count of page starts
    // A manager over this page's store, links, hooks and count, as each page start makes.
    SettingsManager Make() {
        return SettingsManager(
            store, links,
            SettingsConfig{"https://example.org/privacy", "help@example.org", "market",
                           "org.numbloom"},
            SettingsManager::Hooks{[this](bool on) { sounds.push_back(on); },
                                   [this](bool v) { prompts.push_back(v); }, [this] { ++deletes; }},
            starts);
    }
    // Declared last because members are initialised in the order of declaration: Make hands the
    // manager the store, links, lists and counts above, which have to exist by then.
    SettingsManager manager = Make();
};

// The stored number is the inverse of the switch: off is written as 1 and on as 0. A key that is
// missing reads as on, as the new page shows.
TEST(SettingsManagerTest, SwitchesReadAndStoreTheInverseOfTheirState) {
    Page fresh;
    fresh.manager.Start();
    EXPECT_TRUE(fresh.manager.Sound());
    EXPECT_TRUE(fresh.manager.Vibration());
    EXPECT_TRUE(fresh.manager.HighLight());
    EXPECT_EQ(fresh.sounds, std::vector<bool>{true});

    fresh.manager.SoundState(false);
    fresh.manager.VibrationState(false);
    fresh.manager.HighLightState(false);
    // The fallback of -1 is neither of the values a switch writes, so a key that was not written
    // cannot pass for one.
    EXPECT_EQ(fresh.store.GetInt("Sound", -1), 1);
    EXPECT_EQ(fresh.store.GetInt("Vibration", -1), 1);
    // The key is spelled "HightLight", unlike the methods; saved settings are found under that
    // spelling only.
    EXPECT_EQ(fresh.store.GetInt("HightLight", -1), 1);
    EXPECT_EQ(fresh.sounds.back(), false);
    fresh.manager.SoundState(true);
    EXPECT_EQ(fresh.store.GetInt("Sound", -1), 0);
    EXPECT_EQ(fresh.sounds.back(), true);

    // Stored values: 0 is on, 1 and anything else off.
    const struct {
        int stored;
        bool on;
    } cases[] = {{0, true}, {1, false}, {7, false}, {-1, false}};
    for (const auto& c : cases) {
        Page page;
        page.store.SetInt("Sound", c.stored);
        page.store.SetInt("Vibration", c.stored);
        page.store.SetInt("HightLight", c.stored);
        page.manager.Start();
        EXPECT_EQ(page.manager.Sound(), c.on) << c.stored;
        EXPECT_EQ(page.manager.Vibration(), c.on) << c.stored;
        EXPECT_EQ(page.manager.HighLight(), c.on) << c.stored;
        EXPECT_EQ(page.sounds, std::vector<bool>{c.on}) << c.stored;
    }
}

TEST(SettingsManagerTest, RatingPromptAtTheSeventhStartThenEverySixthUntilRated) {
    Page page;
    std::vector<int> shownAt;
    // The count belongs to the run: a page made again goes on counting.
    SettingsManager later = page.Make();
    // Starts 1 to 10 go through one manager and 11 to 20 through the other. Start 13 is only the
    // third for the second manager, so a prompt there proves that both use the shared count.
    for (int start = 1; start <= 20; ++start) {
        page.prompts.clear();
        (start <= 10 ? page.manager : later).Start();
        if (!page.prompts.empty()) shownAt.push_back(start);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{7, 13, 19}));

    page.manager.RateUs();
    // The prompts were cleared before start 20, which shows none, so this entry comes from RateUs
    // itself: it hides the prompt.
    EXPECT_EQ(page.prompts.back(), false);
    EXPECT_TRUE(page.store.HasKey("RateUs"));
    ASSERT_EQ(page.links.Opened().size(), 1u);
    EXPECT_EQ(page.links.Opened()[0], "market://details?id=org.numbloom");
    page.prompts.clear();
    // The count goes on from 20, so without the stored key prompts would come at 25, 31 and 37.
    for (int start = 0; start < 20; ++start) page.manager.Start();
    EXPECT_TRUE(page.prompts.empty());
}

TEST(SettingsManagerTest, ClearAllKeepsTheSettings) {
    Page page;
    page.manager.SoundState(false);
    page.manager.HighLightState(false);
    page.store.SetInt("RateUs", 0);
    page.manager.ClearAll();
    EXPECT_EQ(page.deletes, 1);
    EXPECT_EQ(page.store.GetInt("Sound", -1), 1);
    EXPECT_EQ(page.store.GetInt("HightLight", -1), 1);
    // Vibration was not stored before, and ClearAll does not write a default for it.
    EXPECT_FALSE(page.store.HasKey("Vibration"));
    EXPECT_TRUE(page.store.HasKey("RateUs"));
}

TEST(SettingsManagerTest, ContactAndPrivacyOpenTheirLinks) {
    Page page;
    page.manager.ContactUs();
    page.manager.PrivacyPolicyPanel();
    EXPECT_EQ(page.links.Opened(),
              (std::vector<std::string>{"mailto:help@example.org?subject=Subject&body=Message",
                                        "https://example.org/privacy"}));
    // The escapes work on UTF-8 bytes, so "é" becomes two of them, %C3%A9.
    EXPECT_EQ(MailLink("a@b.c", "Hi & bye?", "50% #1\né"),
              "mailto:a@b.c?subject=Hi%20%26%20bye%3F&body=50%25%20%231%0A%C3%A9");
}

}  // namespace
}  // namespace nb
