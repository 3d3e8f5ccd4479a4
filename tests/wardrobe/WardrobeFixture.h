#pragma once
// The dress-up area on the headless harness: a small scene with the area, the wallet, the
// popup frame and the purchase popups, over a small catalogue built here. The rig is
// stood in for by recorders on its two slots, so the tests see exactly what the
// controller asked the character to wear.
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyManagerScript.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/scenes/SceneFrame.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupControllerScript.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/CategoryButtonScript.h"
#include "game/wardrobe/CategoryItemButtonScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/CategoryPanelScript.h"
#include "game/wardrobe/WardrobeAreaBuilder.h"
#include "game/wardrobe/popups/WardrobePopupTemplates.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wardrobetest {

using game::CategoryDataContainerScriptable;
using game::CategoryDataScriptable;
using game::CategoryItemDataScriptable;
using game::CurrencyType;

inline CategoryItemDataScriptable
Item(std::string icon, bool free, CurrencyType currency = CurrencyType::Coin, int price = 0, int score = 10) {
    CategoryItemDataScriptable item;
    item.CategorySprite = icon;
    item.BodySprite = icon.empty() ? "" : icon + "_worn";
    item.SpriteScale = {1, 1, 1};
    item.SpritePosition = {0, float(score), 0};
    item.UnlockedCheck = free;
    item.Currency = currency;
    item.BuyPrice = price;
    item.ItemScore = score;
    return item;
}

inline CategoryDataScriptable Category(std::string name, int bodyPart, bool common, bool startTick,
                                       std::vector<CategoryItemDataScriptable> items) {
    CategoryDataScriptable category;
    category.Name = name;
    category.MainIcon = "icon/" + name;
    category.BodyPartIndex = bodyPart;
    category.CommonCategoryCheck = common;
    category.StartTickCheck = startTick;
    category.CategoryItem = std::move(items);
    return category;
}

// Two modes of three categories each:
//   0 hair   shared by both modes, ticked at start, item 0 worn at start
//   1 top    the mode's own; the wardrobe opens on it; item 0 not worn at start; item 2
//            is an empty item (no icon)
//   2 shoes  shared; six items (the longest strip)
// Prices: coins 100, gems 5 and so on, as below.
inline std::vector<CategoryDataContainerScriptable> MakeModes() {
    std::vector<CategoryDataContainerScriptable> modes;
    for (int mode = 0; mode < 2; ++mode) {
        const std::string m = "m" + std::to_string(mode) + "/";
        CategoryDataContainerScriptable container;
        container.Name = "Mode" + std::to_string(mode);
        auto hair = Category("hair", 0, true, true,
                             {Item("hair/0", true, CurrencyType::Coin, 0, 1),
                              Item("hair/1", true, CurrencyType::Coin, 0, 8),
                              Item("hair/2", false, CurrencyType::Coin, 100, 20),
                              Item("hair/3", false, CurrencyType::Gems, 5, 30)});
        hair.CategoryItem[0].StartItemCheck = true;
        auto top = Category(m + "top", 1, false, false,
                            {Item(m + "top/0", true, CurrencyType::Coin, 0, 2),
                             Item(m + "top/1", false, CurrencyType::Coin, 50, 15),
                             Item("", true, CurrencyType::Coin, 0, 3),
                             Item(m + "top/3", false, CurrencyType::Gems, 10, 25)});
        std::vector<CategoryItemDataScriptable> shoes;
        for (int i = 0; i < 6; ++i)
            shoes.push_back(Item("shoes/" + std::to_string(i), i < 2, CurrencyType::Coin, 20 * i, 5 + i));
        container.CategoryData = {hair, top, Category("shoes", 4, true, false, shoes)};
        modes.push_back(std::move(container));
    }
    return modes;
}

// One SetBodyData call.
struct Worn {
    int32_t part;
    std::string sprite;
    engine::Vec3 scale;
    bool animated;
};

inline const std::string kArea = "Canvas/WardrobeArea/CategoryPanel/";
inline const std::string kBuy = "PopupCanvas/BgPanel/BuyPopup/MovePanel/";
inline const char* kScene = "WardrobeTest";

struct WardrobeFixture : ::testing::Test {
    runway::testing::Harness h;
    std::vector<CategoryDataContainerScriptable> modes = MakeModes();
    std::vector<Worn> worn;
    std::vector<std::vector<int32_t>> activeParts;
    int buttonSounds = 0, buySounds = 0;
    game::WardrobeAreaParts parts;
    engine::Connection wornWatch = game::CharacterBodyScript::SetBodyData.Connect(
        [this](int32_t part, std::string sprite, engine::Vec3 scale, engine::Vec3, engine::Vec3,
               bool animated) {
            worn.push_back({part, sprite, scale, animated});
        });
    engine::Connection activeWatch = game::CharacterBodyScript::GetBodyPartActive.Connect(
        [this](std::vector<int32_t> active) { activeParts.push_back(active); });
    engine::Connection soundWatch = game::slots::PlayButtonSound.Connect([this] { ++buttonSounds; });
    engine::Connection buySoundWatch =
        game::wardrobe_slots::PlayBuyProductSound.Connect([this] { ++buySounds; });

    void SetUp() override {
        game::RegisterWardrobePopups(h.Engine());
        h.Engine().Scenes().Register(kScene, [this](engine::Scene& scene, engine::Engine&) {
            engine::Node& root = scene.Root();
            engine::Node* canvas = game::widgets::AddCanvas(root, "Canvas", game::scenes::MainCanvasOrder);
            engine::Node* back = game::widgets::AddRect(*canvas, "BackButton", {-450, 680}, {130, 130});
            game::WardrobeAreaSettings settings;
            settings.containers = modes;
            settings.backButton = back;
            settings.nullIcon = "ui/null_item";
            game::BuildWardrobeArea(canvas, settings, &parts);
            game::scenes::BuildOverlayCanvas(root);
            game::scenes::BuildWallet(root);
            game::scenes::BuildPopupFrame(root);
        });
    }

    // Loads the area in `mode` and lets its opening slide finish.
    void Open(int mode = 0) {
        game::StaticVariableScript::CurrentMode = mode;
        ASSERT_TRUE(h.Load(kScene));
        h.Advance(1.0);
    }
    game::CategoryManagerScript& Manager() { return *parts.manager; }
    game::CategoryPanelScript& Panel() { return *parts.panel; }
    game::PopupControllerScript& Popups() { return *game::PopupControllerScript::Instance; }

    static std::string ItemPath(int n) {
        return kArea + "ItemStrip/View/Items/ItemButton" + std::to_string(n);
    }
    static std::string CategoryPath(int c) {
        return kArea + "CategoryBar/View/Buttons/CategoryButton" + std::to_string(c);
    }
    game::CategoryItemButtonScript* ItemButton(int n) {
        return h.Get<game::CategoryItemButtonScript>(ItemPath(n));
    }
    bool Locked(int n) { return h.Find(ItemPath(n) + "/PriceTag")->ActiveSelf(); }
    std::string Price(int n) { return h.Get<engine::Text>(ItemPath(n) + "/PriceTag/Price")->text; }
    std::string CurrencyIcon(int n) {
        return h.Get<engine::Image>(ItemPath(n) + "/PriceTag/Currency")->sprite;
    }
    bool Ticked(int c) { return h.Find(CategoryPath(c) + "/Tick")->ActiveSelf(); }
    int Score(int c) { return Manager().TempCategoryDataStore.TempCategoryDataStoreList.at(size_t(c)).Score; }
    // The text under a save key ("" when never written).
    std::string Saved(const std::string& key) { return h.prefs().GetString(key); }
    static std::string Key(int mode, int category, int item) {
        return "CategoryItemUnlockSaveString" + std::to_string(mode) + std::to_string(category) +
               std::to_string(item);
    }
    std::string LastWorn() { return worn.empty() ? "<nothing>" : worn.back().sprite; }
    bool BuyPopupOpen() { return h.Find("PopupCanvas/BgPanel/BuyPopup") != nullptr; }
    bool PreviewShown() { return parts.previewButton->ActiveSelf(); }
    float BarY() { return h.Find(kArea + "CategoryBar")->LocalPosition().y; }
    engine::Vec3 StripPosition() { return h.Find(kArea + "ItemStrip")->LocalPosition(); }

    bool Tap(const std::string& path) {
        const bool ok = h.Tap(path);
        EXPECT_TRUE(ok) << path << ": " << h.lastError;
        return ok;
    }
    // Taps a category and lets its strip slide out, refill and back.
    void ChooseCategory(int c) {
        Tap(CategoryPath(c));
        h.Advance(0.8);
    }
    // Taps a locked item and waits until its buy popup has slid in.
    void TryLocked(int n) {
        Tap(ItemPath(n));
        h.Advance(0.8);
        ASSERT_TRUE(BuyPopupOpen()) << "no buy popup for item " << n;
    }
};

} // namespace wardrobetest
