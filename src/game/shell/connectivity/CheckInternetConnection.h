#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

#include <functional>

namespace engine {
class Engine;
}

namespace game {

// Waits until the device reports network reachability, then runs a callback; retries
// every 2 s without limit ("No internet connection. Retrying..."). Nothing in the game
// asks it yet: it is here for features that need the network.
class CheckInternetConnection : public engine::Component {
public:
    using interntconnectioncheck = engine::Signal<void(std::function<void()> callback)>;
    static inline engine::StaticSlot<interntconnectioncheck> InternetConnectionCheck;

    std::function<void()> CallBack;
    static constexpr float RetrySeconds = 2;

    // Stores `callback` and starts waiting (a wait already running starts over).
    void InternetConnection(std::function<void()> callback);
    // True when the device reports mobile data or a local network; then logs
    // "Internet connection is active".
    static bool IntetrnetConnectionStatus(engine::Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitForConnection();
    engine::Connection m_answer;
};

} // namespace game
