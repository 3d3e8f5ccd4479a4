#pragma once
#include <functional>
#include <string>

// The set-up operation each popup offers the popup controller, one small interface per
// popup class. A popup class derives from Popup and from its interface; the controller
// finds the interface on the arriving template's root and calls it. So the interface
// frame needs no popup's header, and a popup whose template is not registered simply
// never arrives. Pictures are sprite names.
namespace game {

class CategoryItemButtonScript;
class DailyRewardButtonScript;

// Callbacks of the purchase popups: they receive the item button the popup was opened for.
using ItemButtonCallback = std::function<void(CategoryItemButtonScript*)>;
// A lookup from a day index (from 0) to that day's button of the daily-reward popup.
using DailyRewardButtonLookup = std::function<DailyRewardButtonScript*(int)>;

struct ISettingPopup {
    virtual ~ISettingPopup() = default;
    virtual void SettingPanelOpen() = 0;
};

struct IStorePopup {
    virtual ~IStorePopup() = default;
    virtual void PanelAnimateFunction() = 0;
};

struct INoticePopup {
    virtual ~INoticePopup() = default;
    virtual void PanelOpen(std::string title, std::string description, std::function<void()> okfunction,
                           std::function<void()> submitfunction, std::function<void()> makeupfunction) = 0;
};

struct ILevelPopup {
    virtual ~ILevelPopup() = default;
    virtual void LevelPanelDataShow(int currentlevel, int maxlevel) = 0;
};

struct IStartPopup {
    virtual ~IStartPopup() = default;
    virtual void SetData(int currentlevel, std::string cityname, std::function<void()> startlevelfunction,
                         std::function<void()> multiplayerfunction) = 0;
};

struct ISingleMatchPopup {
    virtual ~ISingleMatchPopup() = default;
    virtual void SingleMatchPanelOpen(int currentlevel) = 0;
};

struct IMatchPopup {
    virtual ~IMatchPopup() = default;
    virtual void MatchPopupPanelOpen(int currentlevel) = 0;
};

struct IWinPopup {
    virtual ~IWinPopup() = default;
    virtual void MultiplayerPanelDataSet(bool winstatus) = 0;
};

struct ISingleWinPopup {
    virtual ~ISingleWinPopup() = default;
    virtual void SinglePlayerPanelDataSet(bool winstatus) = 0;
};

struct IConfirmPopup {
    virtual ~IConfirmPopup() = default;
    virtual void PanelAnimate(std::function<void()> confirmvallback, std::function<void()> againcallback) = 0;
};

struct IBuyPopup {
    virtual ~IBuyPopup() = default;
    virtual void BuyDataSet(int price, std::string currencyicon, ItemButtonCallback buycallback,
                            ItemButtonCallback watchadcallback,
                            CategoryItemButtonScript* categoryitembutton) = 0;
};

struct IMakeupBuyPopup {
    virtual ~IMakeupBuyPopup() = default;
    virtual void PanelDataSet(std::string makeupicon, int buyprice, std::string currencyicon,
                              ItemButtonCallback buycallback, ItemButtonCallback watchadcallback,
                              CategoryItemButtonScript* makeupitembutton) = 0;
};

struct IDailyRewardPopup {
    virtual ~IDailyRewardPopup() = default;
    virtual void PanelOpen(bool buttonstatus, int multiplier,
                           std::function<void()> paneldatanullfunction) = 0;
    // The button of day `buttonindex` (from 0).
    virtual DailyRewardButtonScript* GetDailyRewardButton(int buttonindex) = 0;
};

struct IVotePopup {
    virtual ~IVotePopup() = default;
    virtual void PanelOpen() = 0;
};

struct ITaskPopup {
    virtual ~ITaskPopup() = default;
    virtual void PanelOpen() = 0;
};

struct IRewardShowPopup {
    virtual ~IRewardShowPopup() = default;
    // `dailyrewardcheck`: the daily-reward popup is open underneath.
    virtual void RewardClaimPanelOpen(std::string icon, std::string amount,
                                      std::function<void()> afteranimationcomplete,
                                      bool dailyrewardcheck) = 0;
};

} // namespace game
