#include "engine/platform/LowMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace eng {
namespace {

TEST(LowMemory, SubscriptionEndsWithItsConnection) {
    std::vector<int> calls;
    LowMemory lowMemory;
    Connection first = lowMemory.Subscribe([&] { calls.push_back(1); });
    auto second = std::make_unique<Connection>(lowMemory.Subscribe([&] { calls.push_back(2); }));

    lowMemory.Notify();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    second.reset();  // its subscriber is gone
    lowMemory.Notify();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(lowMemory.SubscriberCount(), 1u);
    ReclaimFreeMemory();  // a request with no result; it must be harmless at any time
}

TEST(LowMemory, ConnectionMayOutliveTheNotification) {
    Connection connection;
    {
        LowMemory lowMemory;
        connection = lowMemory.Subscribe([] {});
    }
    connection.Disconnect();  // must not touch the gone notification
    EXPECT_FALSE(connection.Connected());
}

}  // namespace
}  // namespace eng
