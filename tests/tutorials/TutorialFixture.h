#pragma once
// A bare engine with a stand-in "GamePlay" scene: the popup frame (for the fade), the
// tutorial's real panels, and small stand-ins for the wardrobe and makeup controls the
// hints point at. The stand-in item buttons call the tutorial as the real ones do.
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/persistence/BinaryData.h"
#include "game/scenes/SceneFrame.h"
#include "game/tutorials/GamePlayTutorialScript.h"
#include "game/tutorials/TutorialHintScript.h"
#include "game/tutorials/TutorialPanelsBuilder.h"
#include "game/ui/Widgets.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tuttest {

using engine::Node;
using engine::Vec2;
using game::GamePlayTutorialScript;

// The step keys, in step order.
inline const std::vector<std::string> StepKeys = {
    "TutorialStartSaveString",        "CategoryItemScrollSaveString",   "CategoryScrollSaveString",
    "MakeupButtonPressSaveString",    "MakeupItemSelectPressSaveString", "MakeupItemScrollSaveString",
    "MakeupCateogryScrollSaveString", "BackToDressupAreaSaveString",    "PreviewSaveString",
    "ConfirmSaveString",              "LastTutorialSaveString"};

// The panels' node names, in step order.
inline const std::vector<std::string> PanelNames = {
    "TutorialStartPanel",          "CategoryItemTutorialScrollPanel",   "CategoryTutorialScrollPanel",
    "MakeupButtonPressTutorialPanel", "MakeupItemSelectTutorialPanel", "MakeupItemTutorialScrollPanel",
    "MakeupCategoryTutorialScrollPanel", "BackToDressUpTutorialPanel", "PreviewTutorialPanel",
    "ConfirmTutorialPanel",        "LastTutorialPanel"};

// Where the stand-in controls sit (layout units), as the real dress-up and makeup areas
// place theirs.
inline constexpr Vec2 ItemStripPos{0, -770}, ItemStripSize{1080, 300};
inline constexpr Vec2 CategoryBarPos{0, -475}, CategoryBarSize{1080, 190};
inline constexpr Vec2 MakeupButtonPos{-420, -285};
inline constexpr Vec2 PreviewButtonPos{345, -290};
inline constexpr Vec2 MakeupBackPos{-345, -290};
inline constexpr Vec2 ConfirmButtonPos{0, -180};
inline constexpr Vec2 RoundButtonSize{170, 170};
inline constexpr Vec2 WideButtonSize{330, 150};

// A horizontal strip: a scroll view over a wide content holding `count` buttons (or
// plain icons) side by side in the middle of the screen.
inline engine::ScrollView* AddStrip(Node& parent, const std::string& name, Vec2 position, Vec2 size, int count,
                                    const std::string& icon, bool buttons) {
    engine::Image* back = game::widgets::AddColor(parent, name, engine::Color::Hex(0xFFFFFFB0, true), position, size);
    Node& strip = *back->GetNode();
    Node* content = game::widgets::AddRect(strip, "Content", {0, 0}, {size.x * 1.6f, size.y});
    const float cell = std::min(size.y - 40, 180.f);
    for (int i = 0; i < count; ++i) {
        const Vec2 at{(float(i) - float(count - 1) / 2) * (cell + 30), 0};
        engine::Image* item = game::widgets::AddImage(*content, "Item" + std::to_string(i), {icon.c_str(), {200, 200}},
                                                      at, {cell, cell});
        item->preserveAspect = true;
        if (buttons) item->GetNode()->AddComponent<engine::Button>();
    }
    auto* view = strip.AddComponent<engine::ScrollView>();
    view->content = content;
    view->horizontal = true;
    view->vertical = false;
    view->normalizedPosition = {0.5f, 0.5f};
    return view;
}

// The stand-in of a wardrobe item button's click: the real one calls the same.
class StandInItemClick : public engine::Component {
public:
    int clicks = 0;

protected:
    void Awake() override {
        if (auto* b = GetComponent<engine::Button>())
            m_click = b->AddListener([this] {
                ++clicks;
                if (GamePlayTutorialScript::Instance) GamePlayTutorialScript::Instance->StartTutorialCompleteFunction();
            });
    }

private:
    engine::Connection m_click;
};

// Counts a button's clicks.
class ClickCounter : public engine::Component {
public:
    int clicks = 0;

protected:
    void Awake() override {
        if (auto* b = GetComponent<engine::Button>()) m_click = b->AddListener([this] { ++clicks; });
    }

private:
    engine::Connection m_click;
};

inline void BuildStandInScene(engine::Scene& scene, engine::Engine&) {
    Node& root = scene.Root();
    Node* canvas = game::widgets::AddCanvas(root, "Canvas", game::scenes::MainCanvasOrder);
    game::widgets::AddImage(*canvas, "Background", {"stage/background_0", {1080, 1920}}, {0, 0},
                            {1080, 1920});
    game::widgets::AddImage(*canvas, "Body", {"character/body", {600, 1400}}, {0, 60}, {420, 980});

    Node* dressUp = game::widgets::AddRect(*canvas, "DressUp", {0, 0}, {1080, 1920});
    engine::ScrollView* items =
        AddStrip(*dressUp, "ItemStrip", ItemStripPos, ItemStripSize, 5, "wardrobe/casual/top/0_icon", true);
    for (auto& child : items->content->Children()) child->AddComponent<StandInItemClick>();
    AddStrip(*dressUp, "CategoryBar", CategoryBarPos, CategoryBarSize, 5, "wardrobe/category_top", false);
    game::widgets::AddIconButton(*dressUp, "MakeupButton", {"ui/button_round", {150, 150}}, MakeupButtonPos,
                                 RoundButtonSize)
        ->GetNode()
        ->AddComponent<ClickCounter>();
    game::widgets::AddTextButton(*dressUp, "PreviewButton", game::art::ButtonTeal, PreviewButtonPos, WideButtonSize,
                                 "Preview");

    Node* makeup = game::widgets::AddRect(*canvas, "Makeup", {0, 0}, {1080, 1920});
    AddStrip(*makeup, "MakeupItemStrip", ItemStripPos, ItemStripSize, 5, "makeup/lipstick/0_icon", true);
    AddStrip(*makeup, "MakeupCategoryBar", CategoryBarPos, CategoryBarSize, 5, "makeup/category_lipstick", false);
    game::widgets::AddTextButton(*makeup, "BackButton", game::art::ButtonPurple, MakeupBackPos, WideButtonSize, "Back");
    makeup->SetActive(false);

    // Stands in for the confirm dialog, which a popup brings in the real game.
    Node* dialog = game::widgets::AddCanvas(root, "ConfirmDialog", 4);
    game::widgets::AddTextButton(*dialog, "ConfirmButton", game::art::ButtonPink, ConfirmButtonPos, {360, 150},
                                 "Confirm");
    dialog->SetActive(false);

    game::scenes::BuildPopupFrame(root);

    game::tutorials::TutorialPanels panels = game::tutorials::BuildTutorialPanels(&root);
    game::tutorials::TutorialTargets targets;
    targets.categoryItemScroll = items;
    targets.categoryScroll = dressUp->Find("CategoryBar")->GetComponent<engine::ScrollView>();
    targets.makeupButton = dressUp->Find("MakeupButton");
    targets.makeupItemScroll = makeup->Find("MakeupItemStrip")->GetComponent<engine::ScrollView>();
    targets.makeupCategoryScroll = makeup->Find("MakeupCategoryBar")->GetComponent<engine::ScrollView>();
    targets.makeupBackButton = makeup->Find("BackButton");
    targets.previewButton = dressUp->Find("PreviewButton");
    engine::Scene* self = &scene;
    targets.confirmButton = [self] { return self->Find("ConfirmDialog/ConfirmButton"); };
    game::tutorials::AimTutorialPanels(panels, targets);
}

struct TutorialFixture : ::testing::Test {
    // First: the binding and the slot answers end with the test.
    engine::ProcessStateScope processState;
    engine::MemoryPreferences store;
    engine::Engine engine;
    engine::HeadlessBackend backend{engine};
    int sceneBuilds = 0;
    std::vector<std::string> slotCalls;
    std::vector<engine::Connection> slotAnswers;

    void SetUp() override {
        game::BinaryData::BindPreferences(&store);
        engine.Scenes().Register("GamePlay", [this](engine::Scene& s, engine::Engine& e) {
            ++sceneBuilds;
            BuildStandInScene(s, e);
        });
        auto record = [this](const char* name) {
            return [this, name](bool status) { slotCalls.push_back(std::string(name) + (status ? "(true)" : "(false)")); };
        };
        slotAnswers.push_back(GamePlayTutorialScript::CategoryItemButtonStatus.Connect(record("CategoryItemButtonStatus")));
        slotAnswers.push_back(GamePlayTutorialScript::CategoryButtonStatus.Connect(record("CategoryButtonStatus")));
        slotAnswers.push_back(
            GamePlayTutorialScript::MakeupItemButtonStatusChange.Connect(record("MakeupItemButtonStatusChange")));
        slotAnswers.push_back(
            GamePlayTutorialScript::MakeUpCategoryButtonStatusChange.Connect(record("MakeUpCategoryButtonStatusChange")));
    }

    // Marks the first `count` steps done before the scene loads.
    void Finished(int count) {
        for (int i = 0; i < count; ++i) store.SetString(StepKeys[i], "1");
    }
    // Loads the scene and runs its first frame (the scene start's blocker is up): the
    // scene comes in at the end of one frame and starts in the next.
    void Load() {
        engine.Scenes().LoadScene("GamePlay");
        backend.Frames(2);
    }
    void Advance(double seconds) { backend.Frames(int(std::ceil(seconds * 60 - 1e-6))); }

    GamePlayTutorialScript& Tutorial() {
        EXPECT_NE(GamePlayTutorialScript::Instance, nullptr);
        return *GamePlayTutorialScript::Instance;
    }
    Node* Find(const std::string& path) { return engine.Scenes().ActiveScene()->Find(path); }
    Node* Panel(int step) { return Find("TutorialCanvas/" + PanelNames[step - 1]); }
    bool Shown(const std::string& path) {
        Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    bool PanelShown(int step) { return Panel(step)->ActiveInHierarchy(); }
    bool Blocked() { return Shown("TutorialCanvas/InputBlockPanel"); }
    // The panels shown now, by step number.
    std::vector<int> ShownPanels() {
        std::vector<int> shown;
        for (int step = 1; step <= 11; ++step)
            if (PanelShown(step)) shown.push_back(step);
        return shown;
    }
    std::string Saved(int step) { return store.GetString(StepKeys[step - 1]); }
    engine::ScrollView* View(const std::string& path) { return Find(path)->GetComponent<engine::ScrollView>(); }
    void ShowMakeupArea(bool makeup) {
        Find("Canvas/DressUp")->SetActive(!makeup);
        Find("Canvas/Makeup")->SetActive(makeup);
    }
};

} // namespace tuttest
