#pragma once
// A small scene of the economy's interface on the headless backend: the wallet, the popup
// frame, an overlay canvas with the currency header and the reward fly-in, and the reward
// presentation, each built by the real builders. Frames at 60 per second, simulated.
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyHeaderBuilder.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/economy/CurrencyPanelScript.h"
#include "game/economy/RewardAddAnimationScript.h"
#include "game/economy/RewardBlastParticleControllerScript.h"
#include "game/economy/RewardControllerManager.h"
#include "game/economy/RewardShowPopupTemplate.h"
#include "game/persistence/BinaryData.h"
#include "game/scenes/SceneFrame.h"
#include "game/ui/PopupControllerScript.h"
#include "game/ui/Widgets.h"
#include "platform/headless/HeadlessBackend.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace economytest {

inline constexpr float FrameTime = 1.0f / 60.0f;

// What a scene of the world holds; each part can be left out.
struct SceneParts {
    bool wallet = true;
    bool popupFrame = true;
    bool header = true;
    bool flyIn = true;
    bool presentation = true;
    // Extra nodes, built last.
    std::function<void(engine::Node& root)> extra;
};

class EconomyWorld {
public:
    // First: every static the world touches is back at its start once it is gone.
    engine::ProcessStateScope processState;
    engine::MemoryPreferences prefs;
    engine::Engine engine;
    engine::HeadlessBackend backend{engine};

    EconomyWorld() : engine(MakeServices()) {
        game::BinaryData::BindPreferences(&prefs);
        game::RegisterRewardShowPopup(engine);
    }
    EconomyWorld(const EconomyWorld&) = delete;
    EconomyWorld& operator=(const EconomyWorld&) = delete;

    // Builds and loads the scene `name`, then runs its first frame (every Start done)
    // unless `firstFrame` is false (awake and enabled, not started).
    void Load(const std::string& name, SceneParts parts = {}, bool firstFrame = true) {
        engine.Scenes().Register(name, [parts](engine::Scene& scene, engine::Engine&) {
            engine::Node& root = scene.Root();
            if (parts.wallet) game::scenes::BuildWallet(root);
            engine::Node* overlay = game::widgets::AddCanvas(root, "OverlayCanvas", 7);
            if (parts.header) game::BuildCurrencyHeader(overlay, 4);
            if (parts.flyIn) game::BuildRewardFlyIn(overlay);
            if (parts.presentation) game::BuildRewardPresentation(&root);
            if (parts.popupFrame) game::scenes::BuildPopupFrame(root);
            if (parts.extra) parts.extra(root);
        });
        engine.Scenes().LoadScene(name);
        backend.Frame(FrameTime);                 // the load: wake and enable
        if (firstFrame) backend.Frame(FrameTime); // the first frame: Start
    }

    void Step(int frames = 1) { backend.Frames(frames, FrameTime); }
    // Whole frames covering `seconds`.
    void Advance(double seconds) { Step(int(std::lround(seconds / FrameTime))); }
    double Now() const { return engine.GetTime().time; }

    engine::Node* Find(const std::string& path) const {
        auto* scene = const_cast<engine::Engine&>(engine).Scenes().ActiveScene();
        return scene ? scene->Find(path) : nullptr;
    }
    template <class T> T* Get(const std::string& path) const {
        engine::Node* n = Find(path);
        return n ? n->GetComponent<T>() : nullptr;
    }

    // --- the header ---
    std::string CoinLabel() const { return Get<engine::Text>(CoinTextPath)->text; }
    std::string GemsLabel() const { return Get<engine::Text>(GemsTextPath)->text; }
    static constexpr const char* HeaderPath = "OverlayCanvas/CurrencyHeader";
    static constexpr const char* CoinTextPath = "OverlayCanvas/CurrencyHeader/CoinCounter/CoinText";
    static constexpr const char* GemsTextPath = "OverlayCanvas/CurrencyHeader/GemsCounter/GemsText";
    static constexpr const char* CoinIconPath = "OverlayCanvas/CurrencyHeader/CoinCounter/CoinIcon";
    static constexpr const char* GemsIconPath = "OverlayCanvas/CurrencyHeader/GemsCounter/GemsIcon";
    static constexpr const char* CoinPlusPath = "OverlayCanvas/CurrencyHeader/CoinCounter/CoinPlusButton";

    // --- the fly-in's pools ---
    game::RewardAddAnimationScript& FlyIn() const { return *game::RewardAddAnimationScript::Instance; }
    size_t IconPoolSize() const { return FlyIn().TempRewardAddIconMoveScript.size(); }
    int IconsInFlight() const {
        int n = 0;
        for (auto& icon : FlyIn().TempRewardAddIconMoveScript)
            if (icon && icon->node().ActiveInHierarchy()) ++n;
        return n;
    }
    game::RewardBlastParticleControllerScript& Blasts() const {
        return *game::RewardBlastParticleControllerScript::Instance;
    }
    size_t BurstPoolSize() const { return Blasts().TempRewardBlastParticleScriptStore.size(); }
    int BurstsPlaying() const {
        int n = 0;
        for (auto& burst : Blasts().TempRewardBlastParticleScriptStore)
            if (burst && burst->node().ActiveInHierarchy()) ++n;
        return n;
    }

private:
    engine::EngineServices MakeServices() {
        engine::EngineServices services;
        services.preferences = &prefs;
        services.seed = 7;
        return services;
    }
};

// Every call of CoinTextUpdate or GemsTextUpdate while it lives.
struct WalletNotices {
    struct Notice {
        char currency; // 'C' or 'G'
        int32_t total;
        bool effectcheck;
    };
    std::vector<Notice> notices;
    engine::Connection coin =
        game::CurrencyManagerScript::CoinTextUpdate.Connect([this](int32_t total, bool effect) {
            notices.push_back({'C', total, effect});
        });
    engine::Connection gems =
        game::CurrencyManagerScript::GemsTextUpdate.Connect([this](int32_t total, bool effect) {
            notices.push_back({'G', total, effect});
        });
};

} // namespace economytest
