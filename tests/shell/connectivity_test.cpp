// Waiting for the network: retries every 2 s with its log line, and runs the callback
// once the device is reachable.
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/services/Log.h"
#include "game/shell/connectivity/CheckInternetConnection.h"
#include "app/lib/GameSession.h"

using game::CheckInternetConnection;

namespace {

// Counts entries whose whole text is equal, so a line that merely contains the text does not add
// to the number of retries.
long Count(const engine::CapturingLogSink& log, const std::string& text) {
    long n = 0;
    for (const auto& e : log.Entries()) n += e.text == text;
    return n;
}

TEST(Connectivity, RetriesEveryTwoSecondsUntilTheDeviceIsReachableThenCallsBackOnce) {
    engine::FixedReachability network;
    network.value = engine::NetworkReachability::NotReachable;
    engine::MemoryPreferences store;
    runway::SessionOptions options;
    options.preferences = &store;
    options.reachability = &network;
    options.verbose = true;
    runway::GameSession session(options);
    engine::CapturingLogSink log(session.Engine().GetLog());
    ASSERT_TRUE(session.Load("MainMenu"));
    session.Step(2);

    int called = 0;
    CheckInternetConnection::InternetConnectionCheck([&called] { ++called; });
    session.Advance(5.0); // tries at 0, 2 and 4 s
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Count(log, "No internet connection. Retrying..."), 3);

    network.value = engine::NetworkReachability::ViaCarrier;
    // The last failed try was at 4 s and 5 s have passed, so the next one falls at 6 s, inside
    // these two seconds.
    session.Advance(2.0);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log.Contains("Internet connection is active"));
    // Time for three more tries. An unchanged count of calls and of log lines shows that the
    // waiting ended with the first success.
    session.Advance(6.0);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Count(log, "No internet connection. Retrying..."), 3);
}

} // namespace
