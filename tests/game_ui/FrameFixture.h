#pragma once
// The real scenes of the game on the headless harness, with small stand-in popups for the
// popup classes other parts build: each records the set-up calls it receives.
#include "engine/core/Engine.h"
#include "engine/core/StaticInstance.h"
#include "game/ui/PopupControllerScript.h"
#include "game/ui/PopupInterfaces.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace frametest {

// A popup standing in for any not yet built: it answers every set-up interface and
// records each call as a line ("DataSet", "PanelOpen(true,2)", ...).
class StandInPopup : public game::Popup,
                     public game::ISettingPopup,
                     public game::IStorePopup,
                     public game::INoticePopup,
                     public game::ILevelPopup,
                     public game::IStartPopup,
                     public game::ISingleMatchPopup,
                     public game::IMatchPopup,
                     public game::IWinPopup,
                     public game::ISingleWinPopup,
                     public game::IConfirmPopup,
                     public game::IBuyPopup,
                     public game::IMakeupBuyPopup,
                     public game::IDailyRewardPopup,
                     public game::IVotePopup,
                     public game::ITaskPopup,
                     public game::IRewardShowPopup {
public:
    // Kept in call order, so comparing the whole vector checks the sequence and also that nothing
    // else was called.
    std::vector<std::string> calls;
    int opened = 0; // onOpen runs
    int closed = 0; // onClose runs

    void SettingPanelOpen() override { calls.push_back("SettingPanelOpen"); }
    void PanelAnimateFunction() override { calls.push_back("PanelAnimateFunction"); }
    void PanelOpen(std::string title, std::string description, std::function<void()>, std::function<void()>,
                   std::function<void()>) override {
        calls.push_back("PanelOpen(" + title + "," + description + ")");
    }
    void LevelPanelDataShow(int currentlevel, int maxlevel) override {
        calls.push_back("LevelPanelDataShow(" + std::to_string(currentlevel) + "," +
                        std::to_string(maxlevel) + ")");
    }
    void SetData(int currentlevel, std::string cityname, std::function<void()>,
                 std::function<void()>) override {
        calls.push_back("SetData(" + std::to_string(currentlevel) + "," + cityname + ")");
    }
    void SingleMatchPanelOpen(int currentlevel) override {
        calls.push_back("SingleMatchPanelOpen(" + std::to_string(currentlevel) + ")");
    }
    void MatchPopupPanelOpen(int currentlevel) override {
        calls.push_back("MatchPopupPanelOpen(" + std::to_string(currentlevel) + ")");
    }
    void MultiplayerPanelDataSet(bool winstatus) override {
        calls.push_back(std::string("MultiplayerPanelDataSet(") + (winstatus ? "true" : "false") + ")");
    }
    void SinglePlayerPanelDataSet(bool winstatus) override {
        calls.push_back(std::string("SinglePlayerPanelDataSet(") + (winstatus ? "true" : "false") + ")");
    }
    void PanelAnimate(std::function<void()>, std::function<void()>) override {
        calls.push_back("PanelAnimate");
    }
    void BuyDataSet(int price, std::string currencyicon, game::ItemButtonCallback, game::ItemButtonCallback,
                    game::CategoryItemButtonScript*) override {
        calls.push_back("BuyDataSet(" + std::to_string(price) + "," + currencyicon + ")");
    }
    // The second string is not logged: icon "a" with price 5 gives "PanelDataSet(a,5)".
    void PanelDataSet(std::string makeupicon, int buyprice, std::string, game::ItemButtonCallback,
                      game::ItemButtonCallback, game::CategoryItemButtonScript*) override {
        calls.push_back("PanelDataSet(" + makeupicon + "," + std::to_string(buyprice) + ")");
    }
    void PanelOpen(bool buttonstatus, int multiplier, std::function<void()>) override {
        calls.push_back(std::string("PanelOpen(") + (buttonstatus ? "true" : "false") + "," +
                        std::to_string(multiplier) + ")");
    }
    // There is no button to hand out, so the caller gets null after the call is logged.
    game::DailyRewardButtonScript* GetDailyRewardButton(int buttonindex) override {
        calls.push_back("GetDailyRewardButton(" + std::to_string(buttonindex) + ")");
        return nullptr;
    }
    // Logged without parentheses, which keeps it apart from the PanelOpen overloads that take
    // arguments.
    void PanelOpen() override { calls.push_back("PanelOpen"); }
    void RewardClaimPanelOpen(std::string icon, std::string amount, std::function<void()>,
                              bool dailyrewardcheck) override {
        calls.push_back("RewardClaimPanelOpen(" + icon + "," + amount + "," +
                        (dailyrewardcheck ? "true" : "false") + ")");
    }
    // The spin wheel's set-up, reached through the templated entry.
    void PanelOpen(const std::vector<int>& rewards) {
        // Overrides no interface method. Only the number of rewards is logged, so different values
        // of the same count look alike.
        calls.push_back("PanelOpen(rewards:" + std::to_string(rewards.size()) + ")");
    }

protected:
    void Awake() override {
        m_openCount = onOpen.Connect([this] { ++opened; });
        m_closeCount = onClose.Connect([this] { ++closed; });
    }

private:
    // Held as members because the handlers write to this object's counters; being declared last,
    // they are destroyed before those counters.
    engine::Connection m_openCount, m_closeCount;
};

// Stands in for the spin-wheel manager.
struct StandInSpinManager {
    // Being inline, the static can be defined in this header and still be one object across all
    // test files that include it.
    static inline engine::StaticInstance<StandInSpinManager> Instance{
        "the spin-wheel case of the popup table"};
    std::vector<int> spinWheelReward{10, 20, 30};
};

// Registers a StandInPopup template (root named after the path's last part) at `path`.
inline void RegisterStandIn(engine::Engine& engine, const std::string& path) {
    // Takes everything after the first slash: "A/B" gives "B". Without a slash, find returns npos,
    // adding 1 wraps to 0 and the whole path is kept.
    const std::string name = path.substr(path.find('/') + 1);
    engine.GetResources().Register(path, [name](engine::Engine&) {
        auto root = engine::Node::Create(name);
        root->size = {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
        root->AddComponent<StandInPopup>();
        return root;
    });
}

struct FrameFixture : ::testing::Test {
    // The session registers the game's scenes and templates.
    runway::testing::Harness h;

    void SetUp() override {}

    // Loads a scene and runs its first frame (every Start done).
    void LoadScene(const std::string& name) {
        // A failed assertion returns from this helper only; the test body carries on after the
        // call.
        ASSERT_TRUE(h.Load(name)) << name;
        h.Step(1);
        ASSERT_NE(game::PopupControllerScript::Instance, nullptr);
    }
    // Dereferences the instance unchecked, so call it only once LoadScene has found the controller
    // there.
    game::PopupControllerScript& Controller() { return *game::PopupControllerScript::Instance; }
    engine::Node& BgNode() { return *Controller().BgPanel->GetNode(); }
    float BgAlpha() { return Controller().BgPanel->color.a; }
    int Layer() { return Controller().MainCanvas->sortingOrder; }

    // The popups under the popup container, oldest first (destroyed ones left out).
    std::vector<engine::Node*> Popups() {
        std::vector<engine::Node*> out;
        // A destroyed popup can still be listed among the children, hence the IsAlive test. The
        // pointers returned are borrowed from the container, so fetch them again after advancing
        // frames.
        for (auto& child : Controller().SpawnPanelParent->Children())
            if (child->IsAlive()) out.push_back(child.get());
        return out;
    }
    // Null when the controller's recorded popup is of another type or there is none, so check the
    // result before using it.
    template <class T> T* Recorded() { return dynamic_cast<T*>(Controller().PreviousPopup.Get()); }
    // Reports a failed tap with the harness's error but does not stop the test; wrap the call in
    // ASSERT_TRUE where later steps depend on it.
    bool Tap(const std::string& path) {
        const bool ok = h.Tap(path);
        EXPECT_TRUE(ok) << h.lastError;
        return ok;
    }
};

} // namespace frametest
