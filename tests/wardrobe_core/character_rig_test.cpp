// The player's rig through its slots: dressing and clearing parts, the put-on effects,
// the tally's part lookups, the body parts a mode uses and the score label.
#include "RigFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/WorldPass.h"
#include "game/wardrobe/rig/BackgroundSelectManagerScript.h"
#include "game/wardrobe/rig/BodyParts.h"
#include "game/wardrobe/rig/RigSlots.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;
using game::CharacterBodyScript;
using rigtest::RigFixture;

using CharacterRig = RigFixture;

constexpr int Top = 1; // body part index of tops (BodyParts.h)
// The three vectors differ from each other, and the scale differs between x and y, so values
// passed on in the wrong order would show.
const Vec3 TeeScale{276, 326, 1}, TeePosition{0, 202, 0}, TeeRotation{0, 0, 12};

// Whether the world pass draws anything from under `node`.
bool Draws(engine::Engine& engine, const engine::Node& node) {
    // Builds a new draw list from the scene as it is now, without running a frame. A command's
    // source is compared with the node's path by its start, so anything drawn by a child counts as
    // well.
    engine::DrawList list;
    engine::AppendWorldPass(engine, list);
    const std::string path = node.Path();
    for (const auto& c : list.commands)
        if (c.source.starts_with(path)) return true;
    return false;
}

TEST_F(CharacterRig, BuildsOneWiredPartPerBodyAndFacePartAllStartingEmpty) {
    Load();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->MainBody.size(), size_t(game::rig::BodyPartCount));
    ASSERT_EQ(rig->Face.size(), size_t(game::rig::FacePartCount));
    EXPECT_EQ(CharacterBodyScript::GetTotalBodyPartLength(), game::rig::BodyPartCount);
    for (auto* part : rig->MainBody) {
        ASSERT_NE(part, nullptr);
        ASSERT_NE(part->PartSprite, nullptr);
        EXPECT_FALSE(Draws(engine, part->node())) << part->node().Name(); // sparkles included
    }
    EXPECT_EQ(rig->MainBody[Top]->node().Name(), "Top");
    EXPECT_EQ(rig->Face[0]->node().Name(), "Lipstick");
    // The bare body must draw. This also shows that Draws can find something, so the false results
    // above do not come from an empty list.
    EXPECT_TRUE(Draws(engine, *Find("Figure/Body")));
    // The first frame hides the badge and starts the score at 0.
    EXPECT_FALSE(rig->ScoreObject->ActiveSelf());
    EXPECT_EQ(rig->ScoreText->text, "0");
    EXPECT_EQ(game::StaticVariableScript::PlayerScore, 0);
}

TEST_F(CharacterRig, SetBodyDataPlacesThePartAndPopsBackToTheItemsScale) {
    Load();
    auto* part = rig->MainBody[Top];
    engine::Node& sprite = part->PartSprite->node();
    // The last argument asks for the put-on animation. No frame runs before the checks that
    // follow, so the picture, place, state and small first scale must all be set within the call.
    CharacterBodyScript::SetBodyData(Top, "wardrobe/casual/top/3", TeeScale, TeePosition, TeeRotation, true);
    EXPECT_EQ(part->PartSprite->sprite, "wardrobe/casual/top/3");
    EXPECT_EQ(sprite.LocalPosition(), TeePosition);
    EXPECT_EQ(sprite.LocalEulerAngles(), TeeRotation);
    EXPECT_EQ(part->TempPartScale, TeeScale);
    // The pop starts small, passes the item's scale and settles exactly on it.
    EXPECT_TRUE(part->Anim->IsInState(game::PartPutOnState));
    EXPECT_LT(sprite.LocalScale().x, TeeScale.x);
    EXPECT_TRUE(part->ParticleObject->ActiveSelf());
    // Halfway through, the scale is above the item's own. One more full duration brings the total
    // to one and a half, when the pop is over and the scale must equal the item's exactly.
    Advance(game::CharacterBodyPartScript::PopDuration / 2);
    EXPECT_GT(sprite.LocalScale().x, TeeScale.x);
    Advance(game::CharacterBodyPartScript::PopDuration);
    EXPECT_EQ(sprite.LocalScale(), (Vec3{TeeScale.x, TeeScale.y, 1}));
    EXPECT_TRUE(Draws(engine, sprite));

    // Without the animation the values apply at once and nothing plays.
    auto* sparkle = rig->MainBody[0]->ParticleObject;
    CharacterBodyScript::SetBodyData(0, "wardrobe/common/hair/1", {290, 290, 1}, {0, 530, 0}, {}, false);
    EXPECT_EQ(rig->MainBody[0]->PartSprite->node().LocalScale(), (Vec3{290, 290, 1}));
    EXPECT_FALSE(rig->MainBody[0]->Anim->IsPlaying());
    EXPECT_FALSE(sparkle->ActiveSelf());
}

TEST_F(CharacterRig, AnEmptyImageWithZeroVectorsClearsThePartEvenMidPop) {
    Load();
    auto* part = rig->MainBody[Top];
    CharacterBodyScript::SetBodyData(Top, "wardrobe/casual/top/3", TeeScale, TeePosition, TeeRotation, true);
    // Six frames, enough to have the pop under way when the part is cleared.
    Advance(0.1f);
    // The wardrobe clears a category this way; the running pop must not bring it back.
    CharacterBodyScript::SetBodyData(Top, "", {}, {}, {}, false);
    // Gives an animation that was still running 30 frames in which to write its scale back. The
    // part must still have a zero scale afterwards.
    Advance(0.5f);
    EXPECT_EQ(part->PartSprite->node().LocalScale(), (Vec3{}));
    EXPECT_EQ(part->PartSprite->sprite, "");
    EXPECT_FALSE(Draws(engine, part->PartSprite->node()));

    // An empty image draws nothing even with a scale (a bare renderer would draw a box).
    CharacterBodyScript::SetBodyData(Top, "", TeeScale, TeePosition, {}, false);
    EXPECT_FALSE(Draws(engine, part->PartSprite->node()));
}

TEST_F(CharacterRig, SetMakeupDataDressesTheFacePartOfThatIndex) {
    Load();
    CharacterBodyScript::SetMakeupData(2, "makeup/blush/4", {216, 38, 1}, {0, -32, 0}, {}, true);
    EXPECT_EQ(rig->Face[2]->PartSprite->sprite, "makeup/blush/4");
    EXPECT_EQ(rig->Face[2]->PartSprite->node().LocalPosition(), (Vec3{0, -32, 0}));
    // Covers the face parts other than 2, to show that the index reaches one part only.
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(rig->Face[size_t(i)]->PartSprite->sprite, "") << i;
    // Out of range: ignored.
    CharacterBodyScript::SetMakeupData(9, "makeup/blush/4", {216, 38, 1}, {}, {}, true);
    CharacterBodyScript::SetBodyData(-1, "wardrobe/casual/top/3", TeeScale, {}, {}, true);
}

TEST_F(CharacterRig, PartTransformsForTheTallySkipUnscoredAndMissingParts) {
    Load();
    struct Case {
        int index, score;
        bool found;
    } cases[] = {{Top, 10, true},  {Top, 1, true},  {Top, 0, false},
                 {Top, -3, false}, {-1, 10, false}, {game::rig::BodyPartCount, 10, false}};
    // A part is found when its index exists and its score is above 0, so 1 is the lowest score
    // that counts. BodyPartCount is one past the last body part. The same index is tried on the
    // body and on the face.
    for (const auto& c : cases) {
        engine::Node* body = CharacterBodyScript::GetCategoryPartTransform(c.index, c.score);
        engine::Node* face = CharacterBodyScript::GetMakeupCategoryPartTransform(c.index, c.score);
        // The list is indexed only when the case expects a part, so -1 and BodyPartCount never
        // reach it.
        EXPECT_EQ(body, c.found ? &rig->MainBody[size_t(c.index)]->PartSprite->node() : nullptr)
            << c.index << "," << c.score;
        EXPECT_EQ(face, c.found ? &rig->Face[size_t(c.index)]->PartSprite->node() : nullptr)
            << c.index << "," << c.score;
    }
}

TEST_F(CharacterRig, BodyPartUseShowsOnlyTheListedBodyParts) {
    Load();
    auto shown = [&] {
        std::vector<int> out;
        for (size_t i = 0; i < rig->MainBody.size(); ++i)
            if (rig->MainBody[i]->node().ActiveSelf()) out.push_back(int(i));
        return out;
    };
    // An empty list hides every body part; it does not mean "no limit". The face is not governed
    // by this list and stays shown.
    CharacterBodyScript::GetBodyPartActive({});
    EXPECT_TRUE(shown().empty());
    for (auto* face : rig->Face)
        EXPECT_TRUE(face->node().ActiveSelf());
    // 99 and -1 name no part and are skipped, while the valid indexes in the same list still take
    // effect. Parts hidden by the call before are shown again.
    CharacterBodyScript::GetBodyPartActive({0, 2, 4, 99, -1});
    EXPECT_EQ(shown(), (std::vector<int>{0, 2, 4}));
}

TEST_F(CharacterRig, TwoScoreAdditionsWithinAPulseShowTheTotalAtEachPeak) {
    Load();
    int sounds = 0;
    auto hook = game::rig_slots::PlayScoreAddSound.Connect([&] { ++sounds; });
    engine::Node& label = rig->ScoreText->node();
    // The first pulse starts at 0 s and the second addition comes at 0.1 s, before the first peak.
    // The label takes the total at the moment of the peak, so by 0.2 s it goes from 0 straight to
    // 15 and never shows 10.
    CharacterBodyScript::PlayerScoreAdd(10);
    Advance(0.1f);
    CharacterBodyScript::PlayerScoreAdd(5);
    // The match's score holds both at once; the label waits for its pulse.
    EXPECT_EQ(game::StaticVariableScript::PlayerScore, 15);
    EXPECT_EQ(rig->ScoreText->text, "0");
    Advance(0.1f); // the first pulse has peaked
    EXPECT_EQ(rig->ScoreText->text, "15");
    EXPECT_EQ(sounds, 1);
    Advance(0.5f);
    EXPECT_EQ(rig->ScoreText->text, "15");
    // The second addition still gets its own pulse and sound, although the label already shows the
    // total. The label's scale must be back at one when both are over.
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(label.LocalScale(), Vec3::One());
}

TEST_F(CharacterRig, AnswersOnlyWhileEnabled) {
    Load();
    EXPECT_EQ(CharacterBodyScript::GetPlayerScoreObject(), rig->ScoreObject);
    // Switching the character off withdraws the rig's answers: a slot that returns a pointer then
    // gives null, and SetBodyData changes nothing. Switching it on again restores them without a
    // reload.
    character->SetActive(false);
    EXPECT_FALSE(CharacterBodyScript::SetBodyData.HasAnswer());
    EXPECT_EQ(CharacterBodyScript::GetPlayerScoreObject(), nullptr);
    CharacterBodyScript::SetBodyData(Top, "wardrobe/casual/top/3", TeeScale, {}, {}, false);
    EXPECT_EQ(rig->MainBody[Top]->PartSprite->sprite, "");
    character->SetActive(true);
    EXPECT_EQ(CharacterBodyScript::GetTotalBodyPartLength(), game::rig::BodyPartCount);
}

TEST_F(CharacterRig, ARigOfAnotherKindIsWiredFromTheSameTree) {
    // Derives from the shared base alone, so the test shows that the wiring needs nothing from the
    // player's own script.
    struct Rival : game::CharacterBodyBase {};
    Rival* rival = nullptr;
    game::CharacterOptions options;
    options.playerRig = false;
    Load(options, [&](engine::Node&) {});
    EXPECT_EQ(rig, nullptr);
    // The component has to be on the character before it is wired, since WireCharacterBody fills
    // in its part lists and score label from the tree below.
    rival = character->AddComponent<Rival>();
    game::WireCharacterBody(*rival, *character);
    EXPECT_EQ(rival->MainBody.size(), size_t(game::rig::BodyPartCount));
    EXPECT_EQ(rival->Face.size(), size_t(game::rig::FacePartCount));
    EXPECT_NE(rival->ScoreText, nullptr);
    // Called on the object itself and not through a slot, because this rig is not the player's.
    rival->ShowOnlyBodyParts({1});
    EXPECT_TRUE(rival->MainBody[1]->node().ActiveSelf());
    EXPECT_FALSE(rival->MainBody[0]->node().ActiveSelf());
}

TEST_F(CharacterRig, TheShowAnimationPlaysTheConfettiAtItsEvent) {
    Load();
    auto* anim = Find("Figure")->GetComponent<engine::Animator>();
    auto* confetti = Find("Figure/ConfettiLeft")->GetComponent<engine::ParticleSystem>();
    anim->Play(game::CharacterShowState);
    // The confetti must be still at 0.1 s and running at 0.25 s, so the animation's event has to
    // fall between the two. Moving it outside that span breaks this test.
    Advance(0.1f);
    EXPECT_FALSE(confetti->IsAlive());
    Advance(0.15f);
    EXPECT_TRUE(confetti->IsAlive());
}

TEST_F(CharacterRig, TheBackgroundIsPickedAmongItsPicturesEachTimeItIsShown) {
    Load();
    engine::Node* bg = engine.Scenes().ActiveScene()->Root().Find("Stage/Background");
    auto* picker = bg->GetComponent<game::BackgroundSelectManagerScript>();
    ASSERT_EQ(picker->BackgroundSprites.size(), 4u);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        // Switching the node off and on makes the pick at once, so no frame has to run before the
        // picture is read.
        bg->SetActive(false);
        bg->SetActive(true);
        const std::string& s = picker->Background->sprite;
        EXPECT_NE(std::find(picker->BackgroundSprites.begin(), picker->BackgroundSprites.end(), s),
                  picker->BackgroundSprites.end());
        seen.insert(s);
    }
    // If each pick is independent and equally likely, one given picture is missed 40 times with a
    // chance of 0.75 to the power 40. For any of the four that is about 1 in 25000, so fewer
    // rounds would make this check fail by chance more often.
    EXPECT_EQ(seen.size(), 4u);
}

} // namespace
