// The score tally and the rival: every flown score counted once whatever the frame rate,
// the rival's deal of the required score, its reveal and its random dress.
#include "MatchFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/OtherCharacterRandomClothSelectScript.h"
#include "game/match/ScoreAddControllerScript.h"
#include "game/wardrobe/CategoryManagerScript.h"
#include "game/wardrobe/rig/CharacterBodyScript.h"

using namespace matchtest;
using game::StaticVariableScript;

namespace {

// Nine entries, each with a score above zero, so a full tally makes nine landings and sums to 74.
constexpr const char* Look = "wear hair 1\nwear top 2\nwear bottom 1\nwear shoes 2\nwear bag 1\n"
                             "wear jewellery 2\nmakeup lipstick 1\nmakeup eyeshadow 2\nmakeup blush 1\n";
// hair 8, top 10, bottom 8, shoes 10, bag 8, jewellery 10; lipstick 6, eyeshadow 8, blush 6.
constexpr int LookScore = 8 + 10 + 8 + 10 + 8 + 10 + 6 + 8 + 6;

class Tally : public MatchFixture {
protected:
    // The mode and the required score are set before the scene loads, so that they are in place
    // when its scripts start. The extra second lets the scene settle before a test acts.
    void Open(bool single, int required) {
        StaticVariableScript::SinglePlayerCheck = single;
        StaticVariableScript::PlayDataSet(required, 100, 30);
        ASSERT_TRUE(h.Load("GamePlay"));
        h.Advance(1.0);
    }
    // The popup's name depends on the mode, so SinglePlayerCheck must still hold the value given
    // to Open. Being found is enough here, active or not.
    bool ResultsOpen() {
        return h.Find(std::string(Popups) + (StaticVariableScript::SinglePlayerCheck ? "SingleWinPopup" : "WinPopup"));
    }
    std::string Timer() { return h.Get<engine::Text>("Rival/OtherCharacter/TimerCanvas/TimerText")->text; }
    // Uses the state in the hierarchy, so a child of a hidden parent counts as hidden. A path that
    // finds nothing also gives false, so a negative check does not prove that the object exists.
    bool Shown(const std::string& path) { return h.Find(path) && h.Find(path)->ActiveInHierarchy(); }
};

} // namespace

TEST_F(Tally, EveryScoreLandsOnceEvenAtFourFramesASecond) {
    for (float dt : {1.f / 60, 0.25f}) {
        SCOPED_TRACE(dt);
        Open(true, LookScore); // a tie: it wins only if the last score was counted
        Script(Look);
        // Set only after the dressing, so the coarse step applies to the preview and the tally. At
        // 0.25 s a single frame can pass several tally steps, and none may be lost or counted
        // twice.
        h.session.frameDt = dt;
        int landings = 0;
        // Connected before the confirm, so that the first landing cannot be missed.
        engine::Connection count = game::CharacterBodyScript::PlayerScoreAdd.Connect([&](int32_t) { ++landings; });
        Script("preview\nconfirm");
        ASSERT_TRUE(AdvanceUntil([&] { return ResultsOpen(); }, 30));
        // Six clothing scores and three makeup scores.
        EXPECT_EQ(landings, 9);
        EXPECT_EQ(StaticVariableScript::PlayerScore, LookScore);
        EXPECT_TRUE(h.Find("WinParticle")->ActiveSelf());
        h.Advance(1);
        EXPECT_EQ(h.Get<engine::Text>("Character/ScoreCanvas/ScoreObject/ScoreText")->text,
                  std::to_string(LookScore));
        // Back to the usual step before the next round loads and dresses.
        h.session.frameDt = 1.f / 60;
    }
}

TEST_F(Tally, TheDecisionWaitsForAFlightThatLandsAfterTheClosingPause) {
    Open(true, 0);
    auto* tally = h.Get<game::ScoreAddControllerScript>("ScoreAddController");
    // One scoring entry: launched at once, it lands 1.5 s later, after the 1-s pause.
    game::CategoryDataStore clothing;
    // Each pair is a part index and a score. Only {1, 9} qualifies: the first has no score and the
    // last has no valid part, so the total must be 9 and not 29.
    clothing.TempCategoryDataStoreList = {{0, 0}, {1, 9}, {-1, 20}};
    game::CategoryDataStore makeup;
    Script("wear top 1");
    int ends = 0;
    double endedAt = 0;
    const double start = h.Engine().GetTime().time;
    tally->PlayerScoreAddFunction(&clothing, &makeup, [&] {
        ++ends;
        endedAt = h.Engine().GetTime().time - start;
    });
    // Adding 100 rather than 1 makes a wrongly run second callback stand out from a first callback
    // that ran twice.
    tally->PlayerScoreAddFunction(&clothing, &makeup, [&] { ends += 100; }); // ignored
    // 1.4 s is past the 1-s pause but short of the landing at 1.5 s, so an end tied to the pause
    // alone would already show here. The next step reaches 1.7 s, past the landing.
    h.Advance(1.4);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(h.Find("Character/ScoreCanvas/ScoreObject")->ActiveSelf());
    h.Advance(0.3);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(endedAt, 1.5, 0.05);
    EXPECT_EQ(StaticVariableScript::PlayerScore, 9) << "a zero score and a negative part index fly nothing";
    h.Advance(5);
    EXPECT_EQ(ends, 1) << "a second request in the scene never runs";
}

// With no flight to wait for, only the closing pause remains. The checks at 0.95 s and 1.05 s
// bracket its one second, and the callback must still come, or the match would never reach its
// decision.
TEST_F(Tally, ALookWithNothingScoringEndsAfterOneSecond) {
    Open(true, 0);
    auto* tally = h.Get<game::ScoreAddControllerScript>("ScoreAddController");
    game::CategoryDataStore empty;
    int ends = 0;
    tally->PlayerScoreAddFunction(&empty, &empty, [&] { ++ends; });
    h.Advance(0.95);
    EXPECT_EQ(ends, 0);
    h.Advance(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(StaticVariableScript::PlayerScore, 0);
}

TEST_F(Tally, VersusRevealsASilhouetteCountsDownAndDealsTheRequiredScoreExactly) {
    // 53 over the rival's five start points: shares of 10 and a remainder of 3.
    Open(false, 53);
    EXPECT_FALSE(Shown("Rival/OtherCharacter")) << "hidden while the player dresses";
    Script(Look);
    Script("preview\nconfirm");
    h.Advance(0.4); // the stage move
    // The silhouette stands in for the dressed rival during the countdown. The two are swapped
    // when the timer reads 00:00, three seconds after this point.
    ASSERT_TRUE(Shown("Rival/OtherCharacter/BlackBody"));
    EXPECT_FALSE(Shown("Rival/OtherCharacter/MainCharacter"));
    EXPECT_EQ(Timer(), "00:03");
    h.Advance(1);
    EXPECT_EQ(Timer(), "00:02");
    h.Advance(1);
    EXPECT_EQ(Timer(), "00:01");
    h.Advance(1);
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_FALSE(Shown("Rival/OtherCharacter/BlackBody"));
    ASSERT_TRUE(Shown("Rival/OtherCharacter/MainCharacter"));

    // Dressed at random, never in a category's first item, and another person than the player.
    auto* rival = h.Get<game::OtherCharacterRandomClothSelectScript>("Rival");
    const auto* catalogue = game::CategoryManagerScript::GetCategoryDataContainerScriptable();
    const std::vector<int32_t> use = game::CategoryManagerScript::GetCategoryUse();
    // The list of used categories and the catalogue run in parallel: position c names the
    // category, and use[c] is the index of the rival's body part that wears it.
    for (size_t c = 0; c < use.size(); ++c) {
        const auto* part = rival->BodyPartAt(use[c]);
        ASSERT_NE(part, nullptr);
        EXPECT_NE(part->TempPartSprite, catalogue->CategoryData[c].CategoryItem[0].BodySprite) << "category " << c;
    }
    const auto* playerBody = h.Get<engine::SpriteRenderer>("Character/Figure/Body");
    // Only the red channel is compared, so this relies on the skin tones differing in red.
    EXPECT_NE(rival->Body->color.r, playerBody->color.r) << "the rival's skin differs from the player's";

    ASSERT_TRUE(AdvanceUntil([&] { return ResultsOpen(); }, 30));
    // Five shares of 10 make 50, and the remainder of 3 brings the sum to the required 53.
    EXPECT_EQ(StaticVariableScript::OtherPlayerScore, 53);
    EXPECT_EQ(StaticVariableScript::PlayerScore, LookScore);
    h.Advance(0.5);
    EXPECT_EQ(h.Get<engine::Text>("Rival/OtherCharacter/MainCharacter/ScoreCanvas/ScoreObject/ScoreText")->text,
              "53");
}

// The whole-number share is 3 / 5 = 0, so the remainder carries the full score. Without that last
// step the rival would end on 0.
TEST_F(Tally, RivalTallyWithFewerPointsThanTheTotalAddsItAllAsTheRemainder) {
    Open(false, 3);
    int ends = 0;
    // Called directly, without a preview or confirm, so the times below count from the start of
    // the rival's tally.
    game::ScoreAddControllerScript::OtherPlayerScoreAdd([&] { ++ends; });
    // Five shares of 0 fly at 0.35-s steps; then the 3 is added and the 3-s pause runs.
    h.Advance(5 * 0.35 + 0.05);
    EXPECT_EQ(StaticVariableScript::OtherPlayerScore, 3);
    // The tally ends at 1.75 + 3 = 4.75 s. This check falls at 4.70 s and the next at 4.90 s, one
    // on each side of it.
    h.Advance(2.9);
    EXPECT_EQ(ends, 0);
    h.Advance(0.2);
    EXPECT_EQ(ends, 1);
}
