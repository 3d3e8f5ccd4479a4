/*
 * Changes the saved coin and gem balances and reports each new total. Earning and spending read
 * the stored total, pass it through wallet_rules, write the result and then call the text slot, so
 * listeners hear of a total only after it is stored. Rewards go either to a hook, whose answerer
 * pays out through the text callbacks, or straight into the balance. The balance operations are
 * static and need no wallet in the scene; the component adds the icon lookup and the first report
 * of both totals.
 */
#include "game/economy/CurrencyManagerScript.h"

#include "game/economy/WalletRules.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

CurrencyManagerScript::~CurrencyManagerScript() {
    // A wallet torn down without OnDestroy (never woken, or its engine gone) must not
    // stay published.
    if (Instance == this) Instance = nullptr;
}

int32_t CurrencyManagerScript::GetCoinSave() {
    return gameDataSave.GetGameDataSaveInt(CoinSaveKey);
}
int32_t CurrencyManagerScript::GetGemsSave() {
    return gameDataSave.GetGameDataSaveInt(GemsSaveKey);
}
void CurrencyManagerScript::SetCoinSave(int32_t newcoin) {
    gameDataSave.SetGameDataSaveInt(CoinSaveKey, newcoin);
}
void CurrencyManagerScript::SetGemsSave(int32_t newgems) {
    gameDataSave.SetGameDataSaveInt(GemsSaveKey, newgems);
}

void CurrencyManagerScript::AddCoin(int32_t coin) {
    const int32_t total = wallet_rules::Credited(GetCoinSave(), coin);
    SetCoinSave(total);
    CoinTextUpdate(total, true);
}

// Affordability is not checked here: with 30 saved, spending 50 stores and reports -20, so call
// CompareValue first.
void CurrencyManagerScript::SubCoin(int32_t coin) {
    const int32_t total = wallet_rules::Spent(GetCoinSave(), coin);
    SetCoinSave(total);
    CoinTextUpdate(total, false);
}

void CurrencyManagerScript::AddGems(int32_t gems) {
    SetGemsSave(wallet_rules::Credited(GetGemsSave(), gems));
    GemsTextUpdate(GetGemsSave(), true);
}

void CurrencyManagerScript::SubGems(int32_t gems) {
    SetGemsSave(wallet_rules::Spent(GetGemsSave(), gems));
    GemsTextUpdate(GetGemsSave(), false);
}

void CurrencyManagerScript::SubCurrency(int32_t buyprice, CurrencyType currencytype) {
    switch (currencytype) {
    case CurrencyType::Gems:
        SubGems(buyprice);
        break;
    case CurrencyType::Coin:
        SubCoin(buyprice);
        break;
    default:
        break;
    }
}

bool CurrencyManagerScript::CompareValue(int32_t buyprice, CurrencyType currencytype) {
    switch (currencytype) {
    case CurrencyType::Coin:
        return wallet_rules::CanAfford(GetCoinSave(), buyprice);
    case CurrencyType::Gems:
        return wallet_rules::CanAfford(GetGemsSave(), buyprice);
    default:
        return false;
    }
}

void CurrencyManagerScript::CoinRewardAddAnimation(int32_t reward) {
    // Exactly one path may pay. The hook's answerer credits the amount itself, so falling through
    // to AddCoin as well would pay the reward twice.
    if (CoinRewardHook.HasAnswer()) {
        CoinRewardHook(std::to_string(reward));
        return;
    }
    if (reward >= 0) AddCoin(reward);
}

void CurrencyManagerScript::GemsRewardAddAnimation(int32_t reward) {
    if (GemsRewardHook.HasAnswer()) {
        GemsRewardHook(std::to_string(reward));
        return;
    }
    if (reward >= 0) AddGems(reward);
}

std::optional<int32_t> CurrencyManagerScript::ParseAmount(const std::string& reward) {
    int32_t value = 0;
    const char* end = reward.data() + reward.size();
    const auto [ptr, ec] = std::from_chars(reward.data(), end, value);
    // Both tests are needed. "12a" parses as 12 without an error but stops at the "a", so only the
    // pointer test rejects it; "99999999999" consumes every digit and is caught only by the range
    // error.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string CurrencyManagerScript::GetCurrencyIconFunction(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= CurrencyIcon.size()) return {};
    return CurrencyIcon[static_cast<size_t>(index)];
}

void CurrencyManagerScript::ExtraCoinAdd(const std::string& reward) {
    if (const auto amount = ParseAmount(reward)) AddCoin(*amount);
}
void CurrencyManagerScript::AmountValueAdd(const std::string& reward) {
    if (const auto amount = ParseAmount(reward)) AddCoin(*amount);
}
void CurrencyManagerScript::ExtraGemsAdd(const std::string& reward) {
    if (const auto amount = ParseAmount(reward)) AddGems(*amount);
}
void CurrencyManagerScript::GemsAmountValueAdd(const std::string& reward) {
    if (const auto amount = ParseAmount(reward)) AddGems(*amount);
}

void CurrencyManagerScript::Awake() {
    Instance = this;
}

void CurrencyManagerScript::OnEnable() {
    // The handler captures this, so the connection must not outlive the wallet; OnDisable releases
    // it.
    m_currencyIconConnection =
        GetCurrencyIcon.Connect([this](int32_t index) { return GetCurrencyIconFunction(index); });
}

void CurrencyManagerScript::OnDisable() {
    m_currencyIconConnection.Release();
}

void CurrencyManagerScript::Start() {
    // The header shows the saved totals without an effect.
    CoinTextUpdate(GetCoinSave(), false);
    GemsTextUpdate(GetGemsSave(), false);
}

void CurrencyManagerScript::OnDestroy() {
    // If another wallet has already published itself in Awake, the slot is no longer this one's to
    // clear.
    if (Instance == this) Instance = nullptr;
}

} // namespace game
