// The judging flow in the gameplay scene: the confirm dialog, the minimum-dressing notices
// and each way on from them.
#include "MatchFixture.h"
#include "game/match/CharacterMoveController.h"
#include "game/match/PreviewManagerScript.h"
#include "game/wardrobe/rig/StageBuilder.h"

using namespace matchtest;
using game::StaticVariableScript;

namespace {

const std::string Notice = std::string(Popups) + "NoticePopup";
const std::string Confirm = std::string(Popups) + "ConfirmPopup";
const std::string PreviewButton = "Canvas/WardrobeArea/CategoryPanel/PreviewButton";

// Four clothing entries worn (hair, top and bottom start on item 0, which scores 1).
constexpr const char* FourClothes = "wear hair 1\nwear top 1\nwear bottom 1\nwear shoes 1\n";
constexpr const char* SixClothesTwoMakeup = "wear hair 1\nwear top 1\nwear bottom 1\nwear shoes 1\n"
                                            "wear bag 1\nwear jewellery 1\nmakeup lipstick 1\nmakeup blush 1\n";

class JudgingFlow : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StaticVariableScript::PlayDataSet(0, 100, 30);
        ASSERT_TRUE(h.Load("GamePlay"));
        h.Advance(1.0);
    }
    bool Shown(const std::string& path) { return h.Find(path) && h.Find(path)->ActiveInHierarchy(); }
    engine::Vec3 CharacterAt() { return h.Find("Character")->LocalPosition(); }
    void PreviewAndConfirm() {
        Script("preview\nconfirm");
        h.Advance(0.6);
    }
    bool ResultsOpen() { return h.Find(std::string(Popups) + "SingleWinPopup") != nullptr; }
};

} // namespace

TEST_F(JudgingFlow, ClosingTheConfirmDialogReturnsToDressingOnce) {
    int backs = 0;
    Script(FourClothes);
    Script("preview");
    EXPECT_FALSE(Shown(PreviewButton));
    // The back action moves the character home: count those moves.
    engine::Connection count =
        game::CharacterMoveController::MoveToDefaultPosition.Connect([&] { ++backs; });
    ASSERT_TRUE(Tap(Confirm + "/InnerPanel/CloseButton"));
    h.Advance(0.1);
    h.Tap(Confirm + "/InnerPanel/CloseButton"); // still sliding out: a second tap does nothing
    h.Advance(0.6);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(h.Find(Confirm), nullptr) << "the dialog is destroyed after its slide";
    EXPECT_TRUE(Shown(PreviewButton));
    EXPECT_EQ(CharacterAt(), game::stage::DefaultPosition);
    EXPECT_EQ(h.Find(Notice), nullptr);
    EXPECT_FALSE(Shown("PopupCanvas/BgPanel"));
}

TEST_F(JudgingFlow, TooFewClothesOffersOkBackToDressingOrSubmitAnyway) {
    Script(FourClothes);
    PreviewAndConfirm();
    ASSERT_TRUE(Shown(Notice));
    EXPECT_EQ(h.Find(Confirm), nullptr) << "the notice replaces the confirm dialog at once";
    EXPECT_EQ(h.Get<engine::Text>(Notice + "/InnerPanel/Title")->text, "Not quite ready!");
    EXPECT_TRUE(Shown(Notice + "/InnerPanel/OkButton"));
    EXPECT_TRUE(Shown(Notice + "/InnerPanel/SubmitButton"));
    EXPECT_FALSE(Shown(Notice + "/InnerPanel/MakeupButton"));

    // OK: back to dressing, nothing judged.
    ASSERT_TRUE(Tap(Notice + "/InnerPanel/OkButton"));
    h.Advance(1.0);
    EXPECT_EQ(h.Find(Notice), nullptr);
    EXPECT_TRUE(Shown(PreviewButton));
    EXPECT_EQ(CharacterAt(), game::stage::DefaultPosition);
    h.Advance(8);
    EXPECT_FALSE(ResultsOpen());
    EXPECT_EQ(StaticVariableScript::PlayerScore, 0);

    // Again, and Submit: judged as it stands.
    PreviewAndConfirm();
    ASSERT_TRUE(Tap(Notice + "/InnerPanel/SubmitButton"));
    ASSERT_TRUE(AdvanceUntil([&] { return ResultsOpen(); }, 15));
    EXPECT_EQ(StaticVariableScript::PlayerScore, 8 * 4 + 1 * 0) << "four items of 8 fly; item 0s score 1 each";
}

TEST_F(JudgingFlow, TooLittleMakeupOffersMakeupThroughTheFadeThenSubmitsWithoutNotice) {
    Script(SixClothesTwoMakeup);
    PreviewAndConfirm();
    ASSERT_TRUE(Shown(Notice));
    EXPECT_FALSE(Shown(Notice + "/InnerPanel/OkButton"));
    EXPECT_TRUE(Shown(Notice + "/InnerPanel/SubmitButton"));
    EXPECT_TRUE(Shown(Notice + "/InnerPanel/MakeupButton"));

    ASSERT_TRUE(Tap(Notice + "/InnerPanel/MakeupButton"));
    h.Advance(0.3); // the screen is still being covered: nothing switched yet
    EXPECT_TRUE(Shown("Canvas/WardrobeArea/CategoryPanel"));
    h.Advance(0.9);
    EXPECT_TRUE(Shown("Canvas/MakeupArea/MakeupPanel"));
    EXPECT_FALSE(Shown("Canvas/WardrobeArea/CategoryPanel"));
    EXPECT_EQ(CharacterAt(), game::stage::MakeupPosition);
    EXPECT_FALSE(Shown("FadeCanvas"));

    // A third makeup entry: the look now passes straight to the judges.
    Script("makeup eyeshadow 1");
    PreviewAndConfirm();
    EXPECT_EQ(h.Find(Notice), nullptr);
    ASSERT_TRUE(AdvanceUntil([&] { return ResultsOpen(); }, 15));
}

TEST_F(JudgingFlow, TooLittleMakeupCanBeSubmittedAsItIs) {
    Script(SixClothesTwoMakeup);
    Script("preview");
    int backs = 0;
    engine::Connection count =
        game::CharacterMoveController::MoveToDefaultPosition.Connect([&] { ++backs; });
    Script("confirm");
    h.Advance(0.6);
    EXPECT_EQ(backs, 0) << "a confirmation never runs the back action";
    ASSERT_TRUE(Tap(Notice + "/InnerPanel/SubmitButton"));
    h.Advance(0.4);
    EXPECT_EQ(CharacterAt(), game::stage::SingleResultShowPosition);
    ASSERT_TRUE(AdvanceUntil([&] { return ResultsOpen(); }, 15));
    EXPECT_EQ(StaticVariableScript::PlayerScore, 6 * 8 + 2 * 6);
}

TEST(JudgingFlowTutorial, ConfirmingCompletesTheTutorialsConfirmStepAndReloadsTheScene) {
    runway::testing::Harness h;
    game::GameDataSave save;
    // Steps 1 to 9 done in an earlier run; step 10 waits for the confirmation.
    for (size_t i = 0; i + 2 < TutorialKeys.size(); ++i)
        save.SetGameDataSaveBool(TutorialKeys[i], true);
    ASSERT_TRUE(h.Load("GamePlay"));
    h.Advance(1.0);
    engine::Ref<game::PreviewManagerScript> firstScene(h.Get<game::PreviewManagerScript>("PreviewManager"));
    ASSERT_TRUE(firstScene);
    ASSERT_EQ(h.Script(SixClothesTwoMakeup), "");
    ASSERT_EQ(h.Script("preview\nconfirm"), "");
    EXPECT_TRUE(save.GetGameDataSaveBool("ConfirmSaveString"));
    h.Advance(3.0);
    EXPECT_FALSE(firstScene) << "the tutorial reloads the scene";
    EXPECT_NE(h.Get<game::PreviewManagerScript>("PreviewManager"), nullptr);
}

// The makeup button goes with the other bars for the whole judging: a tap on it during
// the tally would open makeup and walk the character off the stage.
TEST_F(JudgingFlow, TheMakeupButtonIsGoneWhileTheLookIsJudgedAndBackAfter) {
    const std::string place = "Canvas/WardrobeArea/CategoryPanel/MakeupButtonPlace";
    ASSERT_TRUE(Shown(place));
    ASSERT_FALSE(h.Find(place)->Children().empty());
    const std::string button = h.Find(place)->Children().front()->Path();
    Script(SixClothesTwoMakeup);
    Script("preview");
    EXPECT_FALSE(Shown(place));
    ASSERT_TRUE(Tap(Confirm + "/InnerPanel/CloseButton"));
    h.Advance(0.6);
    EXPECT_TRUE(Shown(place)) << "back to dressing without the makeup button";
    PreviewAndConfirm();
    h.Advance(1.0); // the tally is under way
    EXPECT_FALSE(Shown(place));
    EXPECT_FALSE(h.Tap(button));
    h.Advance(0.5);
    EXPECT_NE(CharacterAt(), game::stage::MakeupPosition);
}
