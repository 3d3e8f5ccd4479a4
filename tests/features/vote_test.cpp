// The vote screen in the real main menu: votes fill the coin bar, then the gem bar; each
// full bar pays once a day; the day clock empties them; the character changes its look.
#include <gtest/gtest.h>

#include "FeatureHarness.h"
#include "engine/services/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/features/tasks/TaskManagerScript.h"
#include "game/features/vote/VoteBodyPartScript.h"
#include "game/features/vote/VoteCharacterScript.h"
#include "game/features/vote/VotePopup.h"
#include "game/features/vote/VoteShowScript.h"
#include "game/wardrobe/Catalogue.h"

#include <string>

using game::VotePopup;
using namespace featuretest;

namespace {

const std::string Page = std::string(Popups) + "VotePopup/InnerPanel/VotePanel/";
constexpr double VoteSeconds = 3.35;

struct Vote : runway::testing::Harness {
    bool Open() {
        if (!OpenMenu(*this)) return false;
        if (!Tap("OverlayCanvas/BottomBar/VoteTab")) return false;
        Advance(0.6);
        if (!Tap(std::string(Popups) + "VotePopup/InnerPanel/VoteMainPanel/VoteButton")) return false;
        Advance(1.1); // the fade covers, swaps the pages and uncovers
        return popup() != nullptr;
    }
    VotePopup* popup() { return Get<VotePopup>(std::string(Popups) + "VotePopup"); }
    // Taps option `i`; true when the vote was taken.
    bool VoteFor(int i) {
        const int before = game::TaskManagerScript::GetTaskVote();
        engine::Node* buttons = Find(Page + "VoteObject/VoteButtons");
        if (!buttons || !buttons->Child(size_t(i))) return false;
        buttons->Child(size_t(i))->GetComponent<engine::Button>()->Click();
        return game::TaskManagerScript::GetTaskVote() == before + 1;
    }
    float CashFill() { return popup()->CashFillerBar->fillAmount; }
    float GemsFill() { return popup()->GemsFillerBar->fillAmount; }
    bool Active(const std::string& path) { return Find(Page + path)->ActiveInHierarchy(); }
};

TEST(Vote, FiveVotesFillTheCoinBarTheNextFiveTheGemBarAndThenVotingStops) {
    Vote h;
    ASSERT_TRUE(h.Open());
    EXPECT_FALSE(h.Active("CashClaimButtons"));
    for (int vote = 1; vote <= 10; ++vote) {
        SCOPED_TRACE(vote);
        ASSERT_TRUE(h.VoteFor(0));
        EXPECT_FALSE(h.VoteFor(0)); // one vote at a time
        h.Advance(VoteSeconds + 0.1);
        EXPECT_FLOAT_EQ(h.CashFill(), std::min(vote, 5) / 5.f);
        EXPECT_FLOAT_EQ(h.GemsFill(), std::max(vote - 5, 0) / 5.f);
        EXPECT_EQ(h.Active("CashClaimButtons"), vote >= 5);
        EXPECT_EQ(h.Active("GemsClaimButtons"), vote >= 10);
    }
    EXPECT_FALSE(h.Active("VoteObject"));
    h.popup()->VoteFunction(0, nullptr); // the eleventh has no way in
    h.Advance(VoteSeconds + 0.1);
    EXPECT_EQ(h.prefs().GetString("GemsVoteSaveString"), "101");
    EXPECT_EQ(game::TaskManagerScript::GetTaskVote(), 10);
}

TEST(Vote, EachFullBarPaysOnceAndTheAdvertisementDoublesIt) {
    Vote h;
    VotePopup::SetCashVoteCounter(5);
    VotePopup::SetGemsVoteCounter(5);
    ASSERT_TRUE(h.Open());
    // No ad manager: the advertisement claim pays nothing and the controls stay.
    ASSERT_TRUE(h.Tap(Page + "CashClaimButtons/WatchAdButton"));
    h.Advance(3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(h.Active("CashClaimButtons"));

    AdService ads(h);
    ASSERT_TRUE(h.Tap(Page + "CashClaimButtons/WatchAdButton"));
    ASSERT_TRUE(ads.Watch());
    h.Advance(3);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(h.Active("CashClaimButtons"));
    h.popup()->CashClaimFunction(); // a second claim the same day
    ASSERT_TRUE(h.Tap(Page + "GemsClaimButtons/ClaimButton"));
    h.popup()->GemsClaimFunction();
    h.Advance(3);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Gems(), 5);
    EXPECT_TRUE(h.popup()->GetCashRewardClaimCheck());
    EXPECT_TRUE(h.popup()->GetGemsRewardClaimCheck());
}

TEST(Vote, TheChosenCountEndsOneAboveItsDraw) {
    Vote h;
    ASSERT_TRUE(h.Open());
    h.popup()->voteData[0].MinVoteValue = 41; // a range of one number: always 41
    h.popup()->voteData[0].MaxVoteValue = 42;
    ASSERT_TRUE(h.VoteFor(0));
    game::VoteShowScript* count = h.popup()->VoteShowScripts[0];
    EXPECT_EQ(count->Amount, 41);
    h.Advance(VoteSeconds);
    EXPECT_EQ(count->Amount, 42);
    EXPECT_EQ(count->AmountText->text, "42");
}

TEST(Vote, ANewDateEmptiesTheBarsAndHidesTheClaims) {
    Vote h;
    h.Clock().SetLocal(engine::DateTime::FromCivil(2026, 8, 1, 18, 0));
    ASSERT_TRUE(h.Open());
    VotePopup::SetCashVoteCounter(5);
    VotePopup::SetCashRewardClaimCheck(true);
    VotePopup::SetGemsVoteCounter(3);
    h.Clock().AdvanceSeconds(3600);
    ASSERT_TRUE(h.Open());
    EXPECT_FLOAT_EQ(h.CashFill(), 1.f);
    EXPECT_FALSE(h.Active("CashClaimButtons")); // claimed today
    h.Clock().AdvanceSeconds(86400);
    ASSERT_TRUE(h.Open());
    EXPECT_FLOAT_EQ(h.CashFill(), 0.f);
    EXPECT_FLOAT_EQ(h.GemsFill(), 0.f);
    EXPECT_FALSE(h.Active("CashClaimButtons"));
    EXPECT_FALSE(h.popup()->GetCashRewardClaimCheck());
}

TEST(Vote, TheCharacterWearsOneItemBeyondTheFirstOfEveryCategory) {
    Vote h;
    ASSERT_TRUE(h.Open());
    auto* character = h.Get<game::VoteCharacterScript>("VoteCharacterCanvas");
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(character->OtherCharacter->ActiveSelf());
    int worn = 0;
    for (size_t index = 0; index < character->MainBody.size(); ++index) {
        game::VoteBodyPartScript* part = character->MainBody[index];
        if (!part->GetNode()->ActiveSelf()) continue;
        ++worn;
        // Never a category's first item, in whichever mode the look comes from.
        for (const auto& mode : game::Catalogue::Instance().Modes())
            for (const auto& category : mode.CategoryData)
                if (size_t(category.BodyPartIndex) == index) {
                    EXPECT_NE(part->PartImage->sprite, category.CategoryItem[0].BodySprite) << index;
                }
    }
    EXPECT_GE(worn, 5);
    // Leaving by a tab takes the character away.
    ASSERT_TRUE(h.Tap("OverlayCanvas/BottomBar/ProfileTab"));
    EXPECT_FALSE(character->OtherCharacter->ActiveSelf());
}

} // namespace
