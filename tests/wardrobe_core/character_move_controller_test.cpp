// The five stage places: the character starts at its default place and glides between
// them in 0.35 s; the result moves call back once, when they land.
#include "RigFixture.h"
#include "game/match/CharacterMoveController.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;
using game::CharacterMoveController;

// Adds the mover to the rig's scene. A test must call LoadStage first, because both the character
// and the mover are null until the scene has been built.
struct StageMoves : rigtest::RigFixture {
    CharacterMoveController* mover = nullptr;
    void LoadStage() {
        game::CharacterOptions options;
        options.position = {500, 500, 0}; // anywhere: the first frame puts it in place
        // The callback runs while the scene is being built, after the character has been made, so
        // AddCharacterMover receives a character that exists.
        Load(options, [&](engine::Node& root) { mover = game::AddCharacterMover(&root, character); });
    }
    Vec3 At() const { return character->LocalPosition(); }
};

// Compares x and y only, within 0.001. Landings are compared exactly instead, since a glide must
// end on its place.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(StageMoves, StartsAtTheDefaultPlaceAndGlidesToEachPlace) {
    LoadStage();
    ExpectNear(At(), game::stage::DefaultPosition);
    struct Case {
        const char* name;
        std::function<void()> request;
        Vec3 place;
    } cases[] = {
        {"preview", [] { CharacterMoveController::MoveToPreviewPosition(); }, mover->PreviewPosition},
        {"makeup", [] { CharacterMoveController::MoveToMakeupPosition(); }, mover->MakeupPosition},
        {"default", [] { CharacterMoveController::MoveToDefaultPosition(); }, mover->DefaultPosition},
        {"versus", [] { CharacterMoveController::MoveToResultShowPosition({}); }, mover->ResultShowPosition},
        {"single", [] { CharacterMoveController::MoveToSingleResultShowPosition({}); },
         mover->SingleResultShowPosition},
    };
    // The cases run in order in one scene, and each glide starts where the one before it landed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 from = At();
        c.request();
        // Advance runs whole frames of 1/60 s: 0.3 s is 18 frames, short of the 21 that make 0.35
        // s. The 0.06 s below rounds up to 4 frames, so the landing is checked after 22.
        Advance(0.3f);
        EXPECT_NE(At(), c.place);
        if (!(from == c.place)) {
            EXPECT_NE(At(), from);
        }
        Advance(0.06f);
        EXPECT_EQ(At(), c.place);
    }
}

TEST_F(StageMoves, ResultMovesCallBackOnceWhenTheyLandEvenWithoutMoving) {
    LoadStage();
    // With no distance to cover, the callback still has to wait the full 0.35 s. Callers can rely
    // on the same delay wherever the character stands.
    mover->ResultShowPosition = mover->DefaultPosition; // already there
    int versus = 0, single = 0;
    CharacterMoveController::MoveToResultShowPosition([&] { ++versus; });
    Advance(0.3f);
    EXPECT_EQ(versus, 0);
    Advance(0.06f);
    EXPECT_EQ(versus, 1);

    CharacterMoveController::MoveToSingleResultShowPosition([&] { ++single; });
    Advance(0.3f);
    EXPECT_EQ(single, 0);
    // Runs long past the landing, so a callback that repeated would push the count above 1. The
    // first move's count is checked again as well, since the second move must not fire it.
    Advance(1.0f);
    EXPECT_EQ(single, 1);
    EXPECT_EQ(versus, 1);
    EXPECT_EQ(At(), mover->SingleResultShowPosition);
}

TEST_F(StageMoves, AMoveRequestedDuringAnotherLandsLastAndKeepsTheFirstCallback) {
    LoadStage();
    int landed = 0;
    CharacterMoveController::MoveToResultShowPosition([&] { ++landed; });
    // The first move would land at 0.35 s and the second, requested at 0.1 s, at 0.45 s. The 0.5 s
    // that follow cover both, so the final place is the later request's, while the first callback
    // has still come once.
    Advance(0.1f);
    CharacterMoveController::MoveToMakeupPosition();
    Advance(0.5f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(At(), mover->MakeupPosition);
}

TEST_F(StageMoves, AnswersOnlyWhileEnabled) {
    LoadStage();
    // Only the mover's node is switched off; the character stays active. A request made now has no
    // one to answer it and is dropped without an error.
    mover->GetNode()->SetActive(false);
    CharacterMoveController::MoveToMakeupPosition();
    Advance(0.5f);
    ExpectNear(At(), game::stage::DefaultPosition);
    EXPECT_FALSE(CharacterMoveController::MoveToResultShowPosition.HasAnswer());
}

} // namespace
