#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/StaticSlot.h"
#include "game/economy/CurrencyType.h"
#include "game/persistence/GameDataSave.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The wallet: the player's coins and gems, kept in the save store under "CoinSaveString"
// and "GemsSaveString" (ints, default 0). The operations are static so that any
// component can compare, spend and earn; every one reads the store afresh, nothing is
// cached. Each change is reported to the currency header through CoinTextUpdate or
// GemsTextUpdate.
//
// The component itself (one per scene that pays rewards) publishes itself as Instance
// when it wakes and supplies the currency icons and icon scales for the reward fly-in.
//
// Totals are never clamped at zero: spending is guarded by the callers (CompareValue
// first), and overspending leaves a negative total. They do stop at the int32 limits
// instead of wrapping around, so a huge reward can never turn a fortune into a debt.
//
// Main thread only.
class CurrencyManagerScript : public engine::Component {
public:
    // --- signal slots (static) ---
    // The sprite asset name of a currency's icon (CurrencyType as index); answered by the
    // enabled wallet. "" when nobody answers or the index names no currency.
    using getcurrencyicon = engine::Signal<std::string(int32_t index)>;
    // A new coin or gem total; `effectcheck` true for earnings, false for spending and for
    // the first report of a scene. Answered by the currency header.
    using cointextupdate = engine::Signal<void(int32_t coin, bool effectcheck)>;
    using gemstextupdate = engine::Signal<void(int32_t gems, bool effectcheck)>;
    // Where flying coins or gems land: the header's coin or gem icon (null when nobody
    // answers). Answered by the currency header.
    using getcointargetpoint = engine::Signal<engine::Node*()>;
    using getgemstargetpoint = engine::Signal<engine::Node*()>;

    static inline engine::StaticSlot<getcurrencyicon> GetCurrencyIcon;
    static inline engine::StaticSlot<cointextupdate> CoinTextUpdate;
    static inline engine::StaticSlot<getcointargetpoint> GetCoinTargetPoint;
    static inline engine::StaticSlot<gemstextupdate> GemsTextUpdate;
    static inline engine::StaticSlot<getgemstargetpoint> GetGemsTargetPoint;

    // The wallet of the current scene: set when it wakes, cleared when it goes.
    static inline engine::StaticInstance<CurrencyManagerScript> Instance{
        "the \"CurrencyManager\" node of MainMenu and GamePlay (scenes::BuildWallet)"};
    // Uses the process-wide preferences binding (see BinaryData).
    static inline GameDataSave gameDataSave;

    // --- scene values ---
    // Sprite asset names, index CurrencyType: the coin icon, then the gem icon.
    std::vector<std::string> CurrencyIcon{"ui/coin", "ui/gem"};
    // Local scale of the icons that fly into the header.
    engine::Vec3 CoinIconScale = engine::Vec3::One();
    engine::Vec3 GemsIconScale = engine::Vec3::One();

    CurrencyManagerScript() = default;
    ~CurrencyManagerScript() override;

    // --- static operations ---
    static int32_t GetCoinSave();
    static int32_t GetGemsSave();
    // Write a total; no slot is called.
    static void SetCoinSave(int32_t newcoin);
    static void SetGemsSave(int32_t newgems);

    // Read, write total +/- amount, notify (effectcheck true for Add, false for Sub).
    // The coin operations report the total they wrote; the gem operations read it back.
    static void AddCoin(int32_t coin);
    static void SubCoin(int32_t coin);
    static void AddGems(int32_t gems);
    static void SubGems(int32_t gems);

    // Spends `buyprice` of the currency (SubCoin or SubGems); any other value: nothing.
    static void SubCurrency(int32_t buyprice, CurrencyType currencytype);
    // True when the saved total of the currency is at least `buyprice`; false for any
    // other currency value.
    static bool CompareValue(int32_t buyprice, CurrencyType currencytype);

    // Pay out an earned amount. The reward fly-in answers the hook of each currency while
    // it exists (one fly-in at a time: a newer one takes the hooks over) and then does the
    // whole payout: the icons, the crediting as they arrive, the burst. Without an answer
    // the amount is credited at once with AddCoin / AddGems, so a reward is never lost in a
    // scene without a fly-in. A negative reward pays nothing: the immediate path skips it,
    // and the hook receives its text ("-5"), for which RewardSplit flies no icon and
    // credits nothing.
    static void CoinRewardAddAnimation(int32_t reward);
    static void GemsRewardAddAnimation(int32_t reward);
    static inline engine::StaticSlot<void(std::string reward)> CoinRewardHook;
    static inline engine::StaticSlot<void(std::string reward)> GemsRewardHook;

    // --- instance operations ---
    // CurrencyIcon[index]; "" for an index outside the array.
    std::string GetCurrencyIconFunction(int32_t index);
    // The fly-in's callbacks: parse the decimal text as an int32 and add it. A text that
    // is not a whole int32 in decimal ("", "12a", "99999999999") adds nothing and
    // notifies nobody.
    void ExtraCoinAdd(const std::string& reward);
    void AmountValueAdd(const std::string& reward);
    void ExtraGemsAdd(const std::string& reward);
    void GemsAmountValueAdd(const std::string& reward);

    // The reading the four callbacks use: an optional leading "-", then decimal digits,
    // the whole text, within int32.
    static std::optional<int32_t> ParseAmount(const std::string& reward);

    static constexpr const char* CoinSaveKey = "CoinSaveString";
    static constexpr const char* GemsSaveKey = "GemsSaveString";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // This wallet's answer to GetCurrencyIcon, held while enabled.
    engine::Connection m_currencyIconConnection;
};

} // namespace game
