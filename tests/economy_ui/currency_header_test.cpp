// The currency header: its counters follow the wallet's slots, it answers only while
// shown, the store button's two routes, the slide away, and its layout on the screen.
#include "EconomyWorld.h"
#include "engine/diagnostics/LayoutCheck.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/UiRaycast.h"
#include "game/ui/SoundSlots.h"
#include "game/ui/PopupInterfaces.h"
#include "game/ui/PopupPaths.h"

#include <string>
#include <vector>

using economytest::EconomyWorld;
using economytest::SceneParts;
using game::CurrencyManagerScript;
using game::CurrencyPanelScript;

namespace {

// Applies the node's world matrix to its local rectangle, so nodes under different parents can be
// compared directly. The y axis points up from the centre of the screen.
engine::Rect Bounds(const engine::Node& node) {
    return engine::CanvasWalker::TransformedBounds(node.WorldMatrix(), node.LocalRect());
}
engine::Vec2 Centre(const engine::Node& node) {
    return Bounds(node).Center();
}

// Stands in for the store popup: counts its set-up calls.
class StandInStore : public game::Popup, public game::IStorePopup {
public:
    // Static because the popup code creates the instance and the tests never hold it.
    // RegisterStandInStore sets it back to zero for each world.
    static inline int setUps = 0;
    void PanelAnimateFunction() override { ++setUps; }
};

// Must run before the plus button is tapped, since the tap is what makes the game look up the
// store's path.
void RegisterStandInStore(engine::Engine& engine) {
    StandInStore::setUps = 0;
    engine.GetResources().Register(game::popup_paths::StorePopup, [](engine::Engine&) {
        auto root = engine::Node::Create("StorePopup");
        root->AddComponent<StandInStore>();
        return root;
    });
}

} // namespace

TEST(CurrencyHeader, CountersShowEveryBalanceTheWalletReportsAsPlainDigits) {
    EconomyWorld world;
    CurrencyManagerScript::SetCoinSave(250);
    CurrencyManagerScript::SetGemsSave(12);
    world.Load("T");
    // The wallet's first frame reports both totals, without the effect.
    EXPECT_EQ(world.CoinLabel(), "250");
    EXPECT_EQ(world.GemsLabel(), "12");

    struct Step {
        const char* what;
        void (*change)();
        const char* coins;
        const char* gems;
    };
    // The steps build on each other, so each row expects the totals left by the rows before it.
    // 255 - 300 gives -45: a balance is not stopped at zero. The last row ends at the top of
    // int32_t, 2147483640 + 7.
    const Step steps[] = {
        {"earn coins (effect)", [] { CurrencyManagerScript::AddCoin(5); }, "255", "12"},
        {"overspend coins (no effect)", [] { CurrencyManagerScript::SubCoin(300); }, "-45", "12"},
        {"earn no gems", [] { CurrencyManagerScript::AddGems(0); }, "-45", "12"},
        {"spend gems", [] { CurrencyManagerScript::SubCurrency(2, game::CurrencyType::Gems); }, "-45", "10"},
        {"a huge balance keeps every digit",
         [] {
             CurrencyManagerScript::SetCoinSave(2147483640);
             CurrencyManagerScript::AddCoin(7);
         },
         "2147483647", "10"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // No frame runs between the change and this check, so the label must be updated within the
        // wallet call itself.
        EXPECT_EQ(world.CoinLabel(), step.coins);
        EXPECT_EQ(world.GemsLabel(), step.gems);
    }
}

// Hiding the header cuts it off from the wallet's slots, but the wallet goes on counting. The
// label stays at "0" while the balance reaches 40.
TEST(CurrencyHeader, AHiddenHeaderNeitherShowsBalancesNorGivesLandingPoints) {
    EconomyWorld world;
    world.Load("T");
    engine::Node* header = world.Find(EconomyWorld::HeaderPath);
    EXPECT_EQ(CurrencyManagerScript::GetCoinTargetPoint(), world.Find(EconomyWorld::CoinIconPath));
    EXPECT_EQ(CurrencyManagerScript::GetGemsTargetPoint(), world.Find(EconomyWorld::GemsIconPath));

    header->SetActive(false);
    CurrencyManagerScript::AddCoin(40);
    EXPECT_EQ(world.CoinLabel(), "0");
    EXPECT_EQ(CurrencyManagerScript::GetCoinTargetPoint(), nullptr);
    // A reward paid meanwhile has nowhere to land: its icons stay put and still pay.
    CurrencyManagerScript::CoinRewardAddAnimation(20);
    // 20 coins fly as ten icons worth 2 each. The last lands about 0.70 s after the start, so 0.8
    // s covers them all: 40 + 20 = 60.
    world.Advance(0.8);
    EXPECT_EQ(CurrencyManagerScript::GetCoinSave(), 60);

    header->SetActive(true);
    CurrencyManagerScript::AddCoin(1);
    // The notice carries the whole total, so one more coin brings the label up to date with
    // everything missed while hidden.
    EXPECT_EQ(world.CoinLabel(), "61");
    EXPECT_EQ(CurrencyManagerScript::GetCoinTargetPoint(), world.Find(EconomyWorld::CoinIconPath));
}

// The scene's name decides the route. In "GamePlay" the tap plays the button sound and opens the
// store popup; in "MainMenu" it only raises StoreButtonUpdate, leaving the popup and the sound
// alone.
TEST(CurrencyHeader, StoreButtonOpensTheStoreInGamePlayAndAsksTheMenuElsewhere) {
    // Outlives both worlds, so the answers below are not cleared when each one opens.
    engine::ProcessStateScope processState;
    int buttonSounds = 0, menuRequests = 0;
    engine::Connection sound = game::slots::PlayButtonSound.Connect([&] { ++buttonSounds; });
    engine::Connection menu = CurrencyPanelScript::StoreButtonUpdate.Connect([&] { ++menuRequests; });

    for (const char* plus : {"CoinCounter/CoinPlusButton", "GemsCounter/GemsPlusButton"}) {
        SCOPED_TRACE(plus);
        const std::string path = std::string(EconomyWorld::HeaderPath) + "/" + plus;
        // Cleared before each world, so that a count left by one route cannot satisfy the checks
        // of the other.
        buttonSounds = menuRequests = 0;
        {
            // The block destroys this world before the next one is built, because the game's
            // scripts are reached through static instances.
            EconomyWorld world;
            RegisterStandInStore(world.engine);
            world.Load("GamePlay");
            world.backend.Tap(Centre(*world.Find(path)));
            world.Step(2);
            EXPECT_EQ(game::PopupControllerScript::Instance->MainCanvas->sortingOrder, 4);
            EXPECT_EQ(StandInStore::setUps, 1);
            EXPECT_EQ(buttonSounds, 1);
            EXPECT_EQ(menuRequests, 0);
        }
        buttonSounds = menuRequests = 0;
        {
            EconomyWorld world;
            RegisterStandInStore(world.engine);
            world.Load("MainMenu");
            world.backend.Tap(Centre(*world.Find(path)));
            world.Step(2);
            EXPECT_EQ(StandInStore::setUps, 0);
            // The popup background must stay hidden too, which shows that no popup was opened on
            // this route.
            EXPECT_FALSE(game::PopupControllerScript::Instance->BgPanel->GetNode()->ActiveSelf());
            EXPECT_EQ(buttonSounds, 0);
            EXPECT_EQ(menuRequests, 1);
        }
    }
}

TEST(CurrencyHeader, SlidesWhollyAboveTheScreenAndStaysThere) {
    EconomyWorld world;
    world.Load("T");
    engine::Node* header = world.Find(EconomyWorld::HeaderPath);
    auto* panel = header->GetComponent<CurrencyPanelScript>();
    CurrencyPanelScript::HeaderMoveUp();
    world.Advance(0.2);
    // Still under way after 0.2 s and arrived by 0.4 s, so the slide must really take time and not
    // jump.
    EXPECT_NE(header->LocalPosition(), panel->MoveUpPosition);
    world.Advance(0.2);
    EXPECT_EQ(header->LocalPosition(), panel->MoveUpPosition);
    // The rectangle's y is its bottom edge. At or above half the layout height, no strip of the
    // header remains on the screen.
    EXPECT_GE(Bounds(*header).y, engine::Engine::LayoutHeight / 2);
    world.Advance(2);
    EXPECT_EQ(header->LocalPosition(), panel->MoveUpPosition);
}

TEST(CurrencyHeader, LayoutSpansTheTopOfTheScreenAndPassesTheLayoutCheckWithTheLongestBalances) {
    EconomyWorld world;
    world.Load("T");
    // The layout is centred on the origin, so its edges lie half the width and half the height
    // away.
    const float halfW = engine::Engine::LayoutWidth / 2, halfH = engine::Engine::LayoutHeight / 2;
    const engine::Rect header = Bounds(*world.Find(EconomyWorld::HeaderPath));
    EXPECT_FLOAT_EQ(header.yMax(), halfH);
    EXPECT_FLOAT_EQ(header.h, game::CurrencyHeaderHeight);
    EXPECT_FLOAT_EQ(header.x, -halfW);
    EXPECT_FLOAT_EQ(header.w, engine::Engine::LayoutWidth);

    // The longest balances there are.
    CurrencyManagerScript::SetCoinSave(-2147483647);
    // Taking 1 from -2147483647 reaches the lowest int32_t, whose eleven characters, sign
    // included, are the widest text a balance can have.
    CurrencyManagerScript::SubCoin(1);
    CurrencyManagerScript::SetGemsSave(2147483647);
    // Adding zero leaves the total alone but makes the wallet report it, so the label carries the
    // new balance before the layout is measured.
    CurrencyManagerScript::AddGems(0);
    world.Step(1);
    const engine::LayoutReport report = engine::LayoutCheck::Run(world.engine);
    EXPECT_TRUE(report.Ok()) << report.ToString();

    std::vector<engine::Rect> counters;
    for (const std::string prefix : {"Coin", "Gems"}) {
        SCOPED_TRACE(prefix);
        const std::string group = std::string(EconomyWorld::HeaderPath) + "/" + prefix + "Counter/";
        // The number sits on the pill between the icon and the plus, clear of both.
        const engine::Rect pill = Bounds(*world.Find(group + "Pill"));
        const engine::Rect text = Bounds(*world.Find(group + prefix + "Text"));
        const engine::Rect icon = Bounds(*world.Find(group + prefix + "Icon"));
        const engine::Rect plusArt = Bounds(*world.Find(group + prefix + "PlusButton/Plus"));
        EXPECT_TRUE(text.x >= pill.x && text.xMax() <= pill.xMax());
        EXPECT_FALSE(text.Overlaps(plusArt));
        // The icon's rectangle may reach up to 20 units into the text's rectangle.
        EXPECT_LE(icon.xMax() - 20, text.x) << "the icon covers the number";
        // Nothing lies over the plus button where a thumb lands.
        const engine::Rect plus = Bounds(*world.Find(group + prefix + "PlusButton"));
        const auto hit = engine::UiRaycast::Topmost(world.engine, plus.Center());
        ASSERT_TRUE(hit.has_value());
        // The button itself must be hit, not its Plus child or a neighbour, or the tap would go
        // elsewhere.
        EXPECT_EQ(hit->node, world.Find(group + prefix + "PlusButton"));
        // Dropping the trailing slash from group leaves the path of the counter node.
        counters.push_back(Bounds(*world.Find(group.substr(0, group.size() - 1))));
    }
    // Index 0 is the coin counter and 1 the gems counter. Both exist here, because a failed ASSERT
    // in the loop would have left the test.
    EXPECT_FALSE(counters[0].Overlaps(counters[1]));
}
