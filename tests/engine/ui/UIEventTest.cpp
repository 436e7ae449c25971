// A control's event: listeners with an owner stop once the owner is gone, before the event
// fires or while it runs; plain listeners and connections stay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/ui/UIEvent.h"

namespace eng {
namespace {

TEST(UIEvent, AListenerNeverRunsAfterItsOwnerIsGone) {
    UIEvent<int> event;
    std::vector<std::string> heard;
    auto owner = std::make_unique<Lifetime>();
    event.AddListener([&](int v) { heard.push_back("kept " + std::to_string(v)); });
    event.AddListener(owner->Watch(),
                      [&](int v) { heard.push_back("owned " + std::to_string(v)); });
    Connection c = event.Connect([&](int v) { heard.push_back("connected " + std::to_string(v)); });
    EXPECT_EQ(event.ListenerCount(), 3u);
    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept 1", "owned 1", "connected 1"}));

    owner.reset();
    EXPECT_EQ(event.ListenerCount(), 2u);
    heard.clear();
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept 2", "connected 2"}));
}

TEST(UIEvent, AnOwnerThatDiesWhileTheEventRunsMissesIt) {
    UIEvent<> event;
    std::vector<std::string> heard;
    auto owner = std::make_unique<Lifetime>();
    // The first listener destroys the second one's owner.
    event.AddListener([&] {
        heard.push_back("first");
        owner.reset();
    });
    event.AddListener(owner->Watch(), [&] { heard.push_back("owned"); });
    event.AddListener([&] { heard.push_back("last"); });
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(event.ListenerCount(), 2u);
}

}  // namespace
}  // namespace eng
