#pragma once
// The makeup area on the headless harness: a small gameplay-like scene holding the real
// makeup area, its makeup button inside a stand-in dress-up area, the wallet and the popup
// frame, with a recorder on every slot the area calls outside itself.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/match/CharacterMoveController.h"
#include "game/scenes/SceneFrame.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/CategoryButtonScript.h"
#include "game/wardrobe/CategoryItemButtonScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/makeup/MakeupAreaBuilder.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"
#include "game/wardrobe/makeup/MakeupPanelScript.h"
#include "game/wardrobe/popups/WardrobePopupTemplates.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"
#include "game/wardrobe/rig/CharacterBuilder.h"
#include "game/wardrobe/rig/StageBuilder.h"
#include "support/Harness.h"
#include "support/TestAds.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace maketest {

inline constexpr const char* SceneName = "MakeupTest";
inline constexpr const char* MakeupButtonPath = "Canvas/DressUp/MakeupButton";
inline constexpr const char* BackButtonPath = "Canvas/MakeupArea/BackButton";
inline constexpr const char* AreaPath = "Canvas/MakeupArea";
inline constexpr const char* BarsPath = "Canvas/MakeupArea/MakeupPanel";

inline std::string CategoryPath(int c) {
    return std::string(BarsPath) + "/CategoryBar/View/Buttons/CategoryButton" + std::to_string(c);
}
inline std::string ItemPath(int n) {
    return std::string(BarsPath) + "/ItemStrip/View/Items/ItemButton" + std::to_string(n);
}

// An item of a test category: swatch "makeup/<cat>/<n>", icon "<...>_icon".
inline game::CategoryItemDataScriptable MakeItem(const std::string& cat, int n, bool free, int price = 0,
                                                 game::CurrencyType currency = game::CurrencyType::Coin,
                                                 int score = 10) {
    game::CategoryItemDataScriptable item;
    item.BodySprite = "makeup/" + cat + "/" + std::to_string(n);
    item.CategorySprite = item.BodySprite + "_icon";
    item.SpriteScale = {1, 1, 1};
    item.SpritePosition = {0, float(n), 0};
    item.UnlockedCheck = free;
    item.BuyPrice = price;
    item.Currency = currency;
    item.ItemScore = score;
    return item;
}

// Three categories:
//  0 lipstick: item 0 worn at start (free), 1 free, 2 locked 40 coins, 3 locked 5 gems,
//              4 an empty item (no icon), free
//  1 eyeshadow: item 0 free but not worn at start, 1 locked 30 coins, 2 free
//  2 blush: item 0 worn at start (free), 1 locked 60 coins
inline game::CategoryDataContainerScriptable TestContainer() {
    using game::CurrencyType;
    game::CategoryDataContainerScriptable c;
    game::CategoryDataScriptable lipstick;
    lipstick.BodyPartIndex = 0;
    lipstick.MainIcon = "makeup/category_lipstick";
    lipstick.CategoryItem = {MakeItem("lipstick", 0, true, 0, CurrencyType::Coin, 2),
                             MakeItem("lipstick", 1, true, 0, CurrencyType::Coin, 6),
                             MakeItem("lipstick", 2, false, 40, CurrencyType::Coin, 12),
                             MakeItem("lipstick", 3, false, 5, CurrencyType::Gems, 20),
                             MakeItem("lipstick", 4, true, 0, CurrencyType::Coin, 0)};
    lipstick.CategoryItem[0].StartItemCheck = true;
    lipstick.CategoryItem[4].CategorySprite = "";
    game::CategoryDataScriptable eyeshadow;
    eyeshadow.BodyPartIndex = 1;
    eyeshadow.MainIcon = "makeup/category_eyeshadow";
    eyeshadow.CategoryItem = {MakeItem("eyeshadow", 0, true, 0, CurrencyType::Coin, 3),
                              MakeItem("eyeshadow", 1, false, 30, CurrencyType::Coin, 9),
                              MakeItem("eyeshadow", 2, true, 0, CurrencyType::Coin, 7)};
    game::CategoryDataScriptable blush;
    blush.BodyPartIndex = 2;
    blush.MainIcon = "makeup/category_blush";
    blush.CategoryItem = {MakeItem("blush", 0, true, 0, CurrencyType::Coin, 4),
                          MakeItem("blush", 1, false, 60, CurrencyType::Coin, 11)};
    blush.CategoryItem[0].StartItemCheck = true;
    c.CategoryData = {lipstick, eyeshadow, blush};
    return c;
}

// One call of the rig's SetMakeupData slot.
struct Dress {
    int part;
    std::string sprite;
    bool animated;
    bool operator==(const Dress&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Dress& d) {
    return os << "{" << d.part << ", \"" << d.sprite << "\", " << (d.animated ? "animated" : "quiet") << "}";
}

// Records what the makeup area asks of the rest of the scene, in order.
struct SlotRecorder {
    std::vector<Dress> dresses;
    std::vector<std::string> calls;
    int buttonSounds = 0, buyJingles = 0;

    engine::Connection dress = game::CharacterBodyScript::SetMakeupData.Connect(
        [this](int32_t part, std::string sprite, engine::Vec3, engine::Vec3, engine::Vec3, bool animated) {
            dresses.push_back({part, sprite, animated});
        });
    engine::Connection categoryPanel =
        game::CategoryManagerScript::CategoryPanelOpen.Connect([this](bool status) {
            calls.push_back(status ? "CategoryPanelOpen(true)" : "CategoryPanelOpen(false)");
        });
    engine::Connection makeupPanel = game::MakeupManagerScript::MakeupPanelOpen.Connect([this](bool status) {
        calls.push_back(status ? "MakeupPanelOpen(true)" : "MakeupPanelOpen(false)");
    });
    engine::Connection toMakeup = game::CharacterMoveController::MoveToMakeupPosition.Connect(
        [this] { calls.push_back("MoveToMakeupPosition"); });
    engine::Connection toDefault = game::CharacterMoveController::MoveToDefaultPosition.Connect(
        [this] { calls.push_back("MoveToDefaultPosition"); });
    engine::Connection sound = game::slots::PlayButtonSound.Connect([this] { ++buttonSounds; });
    engine::Connection jingle = game::wardrobe_slots::PlayBuyProductSound.Connect([this] { ++buyJingles; });
};

// Answers the wardrobe's CategoryPanelOpen for the stand-in dress-up area ("DressUp",
// which holds the makeup button): shows or hides it, as the wardrobe panel does with its
// bars.
class DressUpStandIn : public engine::Component {
public:
    engine::Node* DressUp = nullptr;

protected:
    void OnEnable() override {
        m_answer = game::CategoryManagerScript::CategoryPanelOpen.Connect(
            [this](bool status) { DressUp->SetActive(status); });
    }
    void OnDisable() override { m_answer.Release(); }

private:
    engine::Connection m_answer;
};

// The scene: the stage with the player's character and its mover ("CharacterMover"),
// "Canvas" with the stand-in dress-up area and the makeup area, the wallet and the popup
// frame.
inline void BuildMakeupTestScene(engine::Scene& scene, game::CategoryDataContainerScriptable* container) {
    engine::Node& root = scene.Root();
    game::BuildStage(&root);
    game::CharacterOptions character;
    character.position = game::stage::DefaultPosition;
    character.scale = game::stage::CharacterScale;
    game::AddCharacterMover(&root, game::BuildCharacter(&root, character));
    engine::Node* canvas = game::widgets::AddCanvas(root, "Canvas", game::scenes::MainCanvasOrder);
    engine::Node* dressUp = game::widgets::AddRect(*canvas, "DressUp", {0, 0}, {1080, 1920});
    canvas->AddComponent<DressUpStandIn>()->DressUp = dressUp;
    game::BuildMakeupButton(dressUp, {-420, -285});
    game::MakeupAreaSettings settings;
    settings.container = container;
    game::BuildMakeupArea(canvas, settings);
    game::scenes::BuildWallet(root);
    game::scenes::BuildPopupFrame(root);
}

struct MakeupFixture : ::testing::Test {
    // Declared first: the scene refers to it, so it goes last.
    game::CategoryDataContainerScriptable container = TestContainer();
    runway::testing::Harness h;
    SlotRecorder rec;

    void SetUp() override {
        game::RegisterGame(h.Engine());
        // The purchase popups' templates (harmless when the game registers them already).
        game::RegisterWardrobePopups(h.Engine());
        h.Engine().Scenes().Register(SceneName, [this](engine::Scene& scene, engine::Engine&) {
            BuildMakeupTestScene(scene, &container);
        });
        // An ad manager that fills nothing, so the full-screen offers can be counted.
        runway::testing::InstallEmptyAds(h.session);
        ASSERT_TRUE(h.Load(SceneName));
        h.Step(1); // every Start done
    }
    int FullScreenAds() const { return runway::testing::FullScreenOffers(h.log); }

    bool Tap(const std::string& path) {
        const bool ok = h.Tap(path);
        EXPECT_TRUE(ok) << path << ": " << h.lastError;
        return ok;
    }
    // Taps the makeup button and waits out the whole fade (0.5 s in, 0.5 s out).
    void OpenMakeupArea() {
        Tap(MakeupButtonPath);
        h.Advance(1.1);
    }
    void BackToDressUp() {
        Tap(BackButtonPath);
        h.Advance(1.1);
    }
    // Scrolls the item strip so that item button n is in view.
    void ScrollToItem(int n) {
        h.Step(1); // the strip's layout is current
        auto* scroll = h.Get<engine::ScrollView>(std::string(BarsPath) + "/ItemStrip/View");
        engine::Node* content = scroll->content;
        const float view = scroll->Viewport()->size.x;
        const float width = content->size.x;
        if (width <= view) return;
        const float contentLeft = content->WorldPosition().x - content->pivot.x * width;
        const float centre = h.Find(ItemPath(n))->WorldPosition().x - contentLeft;
        scroll->SetHorizontalNormalizedPosition(std::clamp((centre - view / 2) / (width - view), 0.f, 1.f));
    }
    // Taps an item (scrolled into view) and lets a purchase popup, if one opens, arrive
    // and grow.
    void TapItem(int n) {
        ScrollToItem(n);
        Tap(ItemPath(n));
        h.Advance(0.5);
    }

    game::MakeupManagerScript& Manager() { return *h.Get<game::MakeupManagerScript>(AreaPath); }
    game::MakeupPanelScript& Panel() { return *h.Get<game::MakeupPanelScript>(AreaPath); }
    game::CategoryItemButtonScript& ItemButton(int n) {
        return *h.Get<game::CategoryItemButtonScript>(ItemPath(n));
    }
    game::CategoryButtonScript& CategoryButton(int c) {
        return *h.Get<game::CategoryButtonScript>(CategoryPath(c));
    }
    bool PriceTagShown(int n) { return ItemButton(n).CategoryBuyObject->ActiveSelf(); }
    // The item buttons shown now, in strip order.
    int ShownItemCount() {
        int shown = 0;
        for (auto* b : Panel().CategoryItemButtonStore)
            shown += b->GetNode()->ActiveSelf() ? 1 : 0;
        return shown;
    }

    std::string UnlockKey(int c, int i) {
        return "MakeupItemUnlockSaveString0" + std::to_string(c) + std::to_string(i);
    }
    // Reads a saved unlock without writing a default for a missing key.
    bool Recorded(int c, int i) {
        return h.prefs().HasKey(UnlockKey(c, i)) && game::GameDataSave().GetGameDataSaveBool(UnlockKey(c, i));
    }

    game::PopupControllerScript& Popups() { return *game::PopupControllerScript::Instance; }
    // The popup open now (recorded by the controller), or null.
    engine::Node* OpenPopup() {
        game::Popup* popup = Popups().PreviousPopup.Get();
        return popup ? popup->GetNode() : nullptr;
    }
    std::string OpenPopupName() {
        engine::Node* n = OpenPopup();
        return n ? n->Name() : "";
    }
    // The purchase popup's controls (the popup open now).
    std::string PopupControl(const char* name) {
        engine::Node* popup = OpenPopup();
        return popup ? popup->Path() + "/InnerPanel/" + name : std::string("(no popup)/") + name;
    }
    std::string BuyButtonPath() { return PopupControl("BuyButton"); }
    std::string WatchAdButtonPath() { return PopupControl("WatchAdButton"); }
    std::string PopupCloseButtonPath() { return PopupControl("CloseButton"); }
    int32_t Score(int c) { return Manager().TempCategoryDataStore.TempCategoryDataStoreList.at(c).Score; }
};

} // namespace maketest
