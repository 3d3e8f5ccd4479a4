/*
 * Answers requests on a static slot by polling reachability in a routine and running the caller's
 * callback once the network is reachable. The slot is connected only while the component is
 * enabled.
 */
#include "game/shell/connectivity/CheckInternetConnection.h"

#include "engine/core/Engine.h"
#include "engine/services/Browser.h"
#include "engine/services/Log.h"

namespace game {

namespace {
constexpr const char* WaitRoutine = "InternetConnection";
}

void CheckInternetConnection::OnEnable() {
    m_answer = InternetConnectionCheck.Connect([this](std::function<void()> callback) {
        InternetConnection(std::move(callback));
    });
}

void CheckInternetConnection::OnDisable() {
    m_answer.Release();
}

bool CheckInternetConnection::IntetrnetConnectionStatus(engine::Engine& engine) {
    const bool reachable = engine.Reachability().Reachability() != engine::NetworkReachability::NotReachable;
    if (reachable) engine.GetLog().Info("Internet connection is active");
    return reachable;
}

void CheckInternetConnection::InternetConnection(std::function<void()> callback) {
    // One callback is kept at a time: a request made during a wait replaces the earlier one, whose
    // caller is then not called.
    CallBack = std::move(callback);
    StopRoutine(WaitRoutine);
    StartRoutine(WaitRoutine, WaitForConnection());
}

engine::Routine CheckInternetConnection::WaitForConnection() {
    for (;;) {
        // Checked before the first wait, so a device already online gets its callback without the
        // 2 s delay.
        if (IntetrnetConnectionStatus(GetEngine())) {
            if (CallBack) CallBack();
            co_return;
        }
        GetEngine().GetLog().Info("No internet connection. Retrying...");
        co_await engine::Wait{RetrySeconds};
    }
}

} // namespace game
