/*
 * Registers the script commands that play a match: they tap buttons in the scene and then advance
 * the session's time so that animations can finish. Commands and helpers report alike, with an
 * empty string for success and a message for failure, so an error passes straight up to the script
 * runner. "wear" and "makeup" share one path: resolve the category, switch area if needed, then
 * scroll to the item, tap it and compare the score record with the catalogue. "start-match"
 * instead writes the static match state and opens a panel through the popup controller. The other
 * handlers keep a reference to the session, which must outlive them.
 */
#include "app/lib/MatchScriptCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "app/lib/ScenarioRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/match/popups/ResultPopup.h"
#include "game/persistence/StaticVariableScript.h"
#include "game/ui/PopupControllerScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/makeup/MakeupManagerScript.h"

namespace runway {

namespace {

// Both prefixes end in a slash because ChooseItem appends "CategoryBar/..." or "ItemStrip/..." to
// them. MakeupPanel has no slash, since it is looked up as a node itself.
constexpr const char* WardrobeBars = "Canvas/WardrobeArea/CategoryPanel/";
constexpr const char* MakeupBars = "Canvas/MakeupArea/MakeupPanel/";
constexpr const char* MakeupPanel = "Canvas/MakeupArea/MakeupPanel";
constexpr const char* MakeupButton = "Canvas/WardrobeArea/CategoryPanel/MakeupButtonPlace/MakeupButton";
constexpr const char* MakeupBackButton = "Canvas/MakeupArea/BackButton";
constexpr const char* PreviewButton = "Canvas/WardrobeArea/CategoryPanel/PreviewButton";
constexpr const char* ConfirmButton = "PopupCanvas/BgPanel/ConfirmPopup/InnerPanel/ConfirmButton";
constexpr const char* PopupParent = "PopupCanvas/BgPanel";
// A category's strip slides out, refills and back; an area switch fades in and out.
constexpr double StripRefillTime = 0.8;
constexpr double AreaSwitchTime = 1.1;
// Also used as the wait after closing a popup, so that the next command does not start while it is
// still moving.
constexpr double PopupArriveTime = 0.5;
// Seconds of the engine's unscaled time, so a changed time scale does not stretch or shorten the
// wait.
constexpr double ResultTimeout = 60;
constexpr int MatchPopupLayer = 4;

// The whole text must be a number: "12" gives 12, while "", "12a", "+3" and "-1" fail. `out` may
// be written even on failure ("12a" leaves 12 there), so read it only after a true result.
bool ParseIndex(const std::string& text, int* out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc{} && p == end && *out >= 0;
}

// The four-iterator form of std::equal also compares lengths, so a prefix does not match. The
// casts keep bytes above 127 within the range tolower accepts.
bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y)); });
}

// A category by index or by its name in the container.
std::string FindCategory(const game::CategoryDataContainerScriptable* container, const std::string& text,
                         int* index) {
    if (!container) return "no catalogue in this scene (load GamePlay first)";
    const int count = int(container->CategoryData.size());
    // Numbers are tried first and settle the matter: with 5 categories, "4" is accepted and "5" is
    // reported as out of range, not looked up as a name.
    if (ParseIndex(text, index)) {
        if (*index < count) return "";
        return "category " + text + " is out of range (" + std::to_string(count) + " categories)";
    }
    // If two categories share a name, the one with the lower index wins.
    for (int i = 0; i < count; ++i)
        if (SameName(container->CategoryData[size_t(i)].Name, text)) {
            *index = i;
            return "";
        }
    return "no category named '" + text + "'";
}

// Turns Tap's success flag and error text into the empty-or-message result that the commands
// return.
std::string TapOrFail(GameSession& s, const std::string& path) {
    std::string error;
    return s.Tap(path, &error) ? "" : error;
}

// Scrolls a strip or bar so that `item` is in the middle of its view (or as near as it goes).
void ScrollIntoView(GameSession& s, const std::string& strip, const std::string& item) {
    s.Step(1); // the strip's layout is current
    auto* scroll = s.Find(strip) ? s.Find(strip)->GetComponent<engine::ScrollView>() : nullptr;
    engine::Node* node = s.Find(item);
    // Without a scroll view or the item there is nothing to scroll, so the outcome is left to the
    // tap that follows.
    if (!scroll || !node || !scroll->content || !scroll->Viewport()) return;
    const float view = scroll->Viewport()->size.x;
    const float width = scroll->content->size.x;
    // Content that fits the view needs no scrolling. Leaving here also keeps the divisor `width -
    // view` below positive.
    if (width <= view) return;
    // A node's position is that of its pivot, so the pivot's share of the width is taken off to
    // reach the left edge: position 100, pivot 0.5 and width 1000 give -400.
    const float contentLeft = scroll->content->WorldPosition().x - scroll->content->pivot.x * width;
    const float centre = node->WorldPosition().x - contentLeft;
    // The normalized position runs from 0 to 1 over the hidden width. With a view of 400 and
    // content of 1000, an item centred at 700 gives (700 - 200) / 600 = 0.83; one centred at 100
    // gives a negative value, clamped to 0 at the left end.
    scroll->SetHorizontalNormalizedPosition(std::clamp((centre - view / 2) / (width - view), 0.f, 1.f));
    // Lets the new scroll position take effect before the caller taps.
    s.Step(1);
}

// Shows category `category` in the bars under `bars` and taps item `item` of its strip;
// the score record must then hold that item's score.
std::string ChooseItem(GameSession& s, const std::string& bars, const game::CategoryDataContainerScriptable& container,
                       int category, const std::string& itemText, game::CategoryDataStore* record) {
    int item = 0;
    // `category` is used as an index unchecked; both callers get it from FindCategory, which has
    // tested its range.
    const auto& items = container.CategoryData[size_t(category)].CategoryItem;
    const int itemCount = int(items.size());
    if (!ParseIndex(itemText, &item)) return "expected an item index, got '" + itemText + "'";
    if (item >= itemCount)
        return "item " + itemText + " is out of range (" + std::to_string(itemCount) + " items)";
    const std::string categoryPath = bars + "CategoryBar/View/Buttons/CategoryButton" + std::to_string(category);
    engine::Node* categoryNode = s.Find(categoryPath);
    if (!categoryNode) return "no button for category " + std::to_string(category);
    // The category shown now cannot be chosen again.
    if (auto* button = categoryNode->GetComponent<engine::Button>(); button && button->interactable) {
        ScrollIntoView(s, bars + "CategoryBar/View", categoryPath);
        if (std::string e = TapOrFail(s, categoryPath); !e.empty()) return e;
        // The strip must hold the new category's items before an item path is looked up in it;
        // without this wait the tap could land on the old ones.
        s.Advance(StripRefillTime);
    }
    const std::string itemPath = bars + "ItemStrip/View/Items/ItemButton" + std::to_string(item);
    ScrollIntoView(s, bars + "ItemStrip/View", itemPath);
    if (std::string e = TapOrFail(s, itemPath); !e.empty()) return e;
    s.Advance(PopupArriveTime);
    // A locked item opens a purchase popup instead of being worn. Both popups are tried because
    // this function serves both areas.
    for (const char* popup : {"BuyPopup/MovePanel/CloseButton", "MakeupBuyPopup/InnerPanel/CloseButton"}) {
        const std::string close = std::string(PopupParent) + "/" + popup;
        if (s.Find(close) && s.Find(close)->ActiveInHierarchy()) {
            // The popup is closed so that it does not cover the buttons for later commands. The
            // result of this tap is not needed, as the command fails either way.
            TapOrFail(s, close);
            s.Advance(PopupArriveTime);
            return "item " + itemText + " is locked (its purchase popup opened and was closed)";
        }
    }
    // A null record becomes an empty list, which the size test below reports as a failed tap. The
    // conditional yields a temporary, kept alive by the const reference.
    const auto& entries = record ? record->TempCategoryDataStoreList : std::vector<game::CategoryDataStoreList>{};
    // The size is tested first, so a record shorter than the catalogue fails instead of being read
    // past its end.
    if (size_t(category) >= entries.size() || entries[size_t(category)].Score != items[size_t(item)].ItemScore)
        return "the tap on item " + itemText + " did not dress category " + std::to_string(category);
    return "";
}

// A missing panel counts as not shown: "wear" and "preview" then go on without tapping the back
// button, and "makeup" tries the button that opens the area.
bool MakeupShown(GameSession& s) {
    engine::Node* area = s.Find(MakeupPanel);
    return area && area->ActiveInHierarchy();
}

} // namespace

void AddMatchCommands(ScenarioRunner& runner, GameSession& session) {
    // Handlers that capture this reference refer to the caller's session itself, so they stay
    // usable after this function returns.
    GameSession& s = session;
    runner.AddCommand("start-match", 5, [](const std::vector<std::string>& a) -> std::string {
        const bool single = a[0] == "single";
        if (!single && a[0] != "versus") return "expected 'single' or 'versus', got '" + a[0] + "'";
        int values[4] = {};
        // The mode is a[0], so the numbers start at a[1]. All of them, and the popup controller,
        // are checked before any static state is written, so a failed command leaves the match
        // state as it was.
        for (int i = 0; i < 4; ++i)
            if (!ParseIndex(a[size_t(i + 1)], &values[i])) return "expected a whole number, got '" + a[size_t(i + 1)] + "'";
        if (!game::PopupControllerScript::Instance) return "no popup controller in this scene";
        game::StaticVariableScript::CurrentLevel = values[0];
        game::StaticVariableScript::SinglePlayerCheck = single;
        // "start-match single 2 50 100 20" sets level 2 and passes 50, 100 and 20 here. The state
        // is complete before the panel opens.
        game::StaticVariableScript::PlayDataSet(values[1], values[2], values[3]);
        if (single)
            game::PopupControllerScript::SingleMatchPanelOpen(values[0], MatchPopupLayer);
        else
            game::PopupControllerScript::MatchMakingPanelOpen(values[0], MatchPopupLayer);
        return "";
    });
    runner.AddCommand("wear", 2, [&s](const std::vector<std::string>& a) -> std::string {
        int category = 0;
        // Fetched on each run, not at registration, because the scene that provides the catalogue
        // may be loaded later by the script.
        const auto* container = game::CategoryManagerScript::GetCategoryDataContainerScriptable();
        if (std::string e = FindCategory(container, a[0], &category); !e.empty()) return e;
        // The wardrobe's buttons are reached from its own area, so an open makeup area is left
        // first, and its fade waited out.
        if (MakeupShown(s)) {
            if (std::string e = TapOrFail(s, MakeupBackButton); !e.empty()) return e;
            s.Advance(AreaSwitchTime);
        }
        // The container can be dereferenced here, since FindCategory has already returned an error
        // for a null one.
        return ChooseItem(s, WardrobeBars, *container, category, a[1],
                          game::CategoryManagerScript::GetStoreCategoryData());
    });
    runner.AddCommand("makeup", 2, [&s](const std::vector<std::string>& a) -> std::string {
        int category = 0;
        const auto* container = game::MakeupManagerScript::GetMakeupCategory();
        if (std::string e = FindCategory(container, a[0], &category); !e.empty()) return e;
        if (!MakeupShown(s)) {
            if (std::string e = TapOrFail(s, MakeupButton); !e.empty()) return e;
            s.Advance(AreaSwitchTime);
        }
        // Same steps as "wear", but with the makeup bars, catalogue and score record, so a change
        // to ChooseItem affects both commands.
        return ChooseItem(s, MakeupBars, *container, category, a[1],
                          game::MakeupManagerScript::GetStoreCategoryData());
    });
    runner.AddCommand("preview", 0, [&s](const std::vector<std::string>&) -> std::string {
        // The preview button sits in the wardrobe area, so the makeup area has to be closed before
        // the tap.
        if (MakeupShown(s)) {
            if (std::string e = TapOrFail(s, MakeupBackButton); !e.empty()) return e;
            s.Advance(AreaSwitchTime);
        }
        if (std::string e = TapOrFail(s, PreviewButton); !e.empty()) return e;
        s.Advance(PopupArriveTime);
        return s.Find(ConfirmButton) ? "" : "the confirm dialog did not open";
    });
    runner.AddCommand("confirm", 0, [&s](const std::vector<std::string>&) -> std::string {
        return TapOrFail(s, ConfirmButton);
    });
    runner.AddCommand("expect-result", 1, [&s](const std::vector<std::string>& a) -> std::string {
        if (a[0] != "win" && a[0] != "lose") return "expected 'win' or 'lose', got '" + a[0] + "'";
        // The results may appear under either name. A null result means no popup yet, and the loop
        // below keeps waiting.
        auto results = [&s]() -> game::ResultPopup* {
            for (const char* name : {"WinPopup", "SingleWinPopup"})
                if (engine::Node* n = s.Find(std::string(PopupParent) + "/" + name))
                    return n->GetComponent<game::ResultPopup>();
            return nullptr;
        };
        // Steps one frame at a time, so the wait ends on the first frame that has the popup. The
        // limit counts from this command, not from the start of the match.
        const double start = s.Engine().GetTime().unscaledTime;
        while (!results() && s.Engine().GetTime().unscaledTime - start < ResultTimeout) s.Step(1);
        game::ResultPopup* popup = results();
        if (!popup) return "no results popup within " + std::to_string(int(ResultTimeout)) + " s";
        // The outcome is read from the victory object's own active flag, whatever the state of its
        // parents.
        const bool won = popup->VictoryObject->ActiveSelf();
        // Covers both expectations: a win with "win", and a loss with "lose", where both sides are
        // false.
        if (won == (a[0] == "win")) return "";
        return std::string("the results show ") + (won ? "a win" : "a loss");
    });
}

} // namespace runway
