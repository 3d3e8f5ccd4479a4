// The world map in the main menu: markers for the saved level, the first glide and its
// popup, taps on markers, drags within the map's edges, touches that begin on the
// interface.
#include "ProgressionFixture.h"
#include "engine/ui/Text.h"
#include "game/progression/LevelContent.h"

#include <cmath>

using namespace progressiontest;

namespace {

// With saved level 7, markers 0 to 6 are Completed, 7 is Current and the rest are Locked; a saved
// level equal to the marker count leaves no Current one.
enum class Look { Completed, Current, Locked };

// Derives the look from which of the marker's three mark objects has its own active flag set. A
// correct marker has exactly one on, so the three flags must add up to 1.
Look LookOf(game::LevelMapScript& m) {
    const bool flag = m.GreenFlag->ActiveSelf(), light = m.PointLight->ActiveSelf(), lock = m.LockedMark->ActiveSelf();
    EXPECT_EQ(int(flag) + int(light) + int(lock), 1) << "marker " << m.Level << " shows more or less than one look";
    // The expectation above does not end the function: a marker with no mark on still comes back
    // as Locked, and one with both flag and light on as Completed. Only the failure message tells
    // these from a good marker.
    return flag ? Look::Completed : light ? Look::Current : Look::Locked;
}

// Adds nothing to the fixture. TEST_F takes the suite name from its class, so this is what lists
// these tests under WorldMap.
class WorldMap : public ProgressionFixture {};

} // namespace

// Samples one run at three moments after the menu is up: at 0.5 s the camera is still gliding, at
// 1.1 s it has landed, and at 1.3 s the popup is open. A glide of a different length has to move
// these times with it.
TEST_F(WorldMap, FirstStartGlidesToTheFirstMarkerThenOpensItsStartPopup) {
    StartMenuAt(0);
    const engine::Vec3 target = Marker(0).GetNode()->WorldPosition();
    EXPECT_GT((CameraPosition() - target).Length(), 100.f) << "the camera should start away from marker 0";
    EXPECT_TRUE(Camera()->AutoCameraMoveCheck);
    h.Advance(0.5);
    EXPECT_TRUE(Camera()->AutoCameraMoveCheck) << "still gliding half-way";
    EXPECT_FALSE(StartPopupOpen());
    h.Advance(0.6);
    EXPECT_FALSE(Camera()->AutoCameraMoveCheck);
    // Exact equality on purpose: the glide must end on the marker's own coordinates, not a
    // fraction short after its last step.
    EXPECT_EQ(CameraPosition().x, target.x);
    EXPECT_EQ(CameraPosition().y, target.y);
    h.Advance(0.2);
    ASSERT_TRUE(StartPopupOpen());
    // Levels count from 0 in the code and from 1 on screen, so level 0 reads "1" here while
    // CurrentLevel below stays 0.
    EXPECT_EQ(h.Get<engine::Text>("PopupCanvas/BgPanel/StartPopup/InnerPanel/LevelText")->text, "1");
    EXPECT_EQ(h.Get<engine::Text>("PopupCanvas/BgPanel/StartPopup/InnerPanel/CityNameText")->text,
              Marker(0).CityNameString);
    EXPECT_EQ(game::StaticVariableScript::CurrentLevel, 0);
}

TEST_F(WorldMap, SavedLevelMarksCompletedCurrentAndLockedMarkers) {
    const int total = int(game::LevelContent::Instance().Data().map.Markers.size());
    // The two ends matter most: at 0 no marker is completed, and at total - 1 none is locked.
    for (int saved : {0, 7, 12, total - 1}) {
        SCOPED_TRACE("saved level " + std::to_string(saved));
        StartMenuAt(saved);
        // Ends the test on a wrong count, because the loop below fetches markers by index up to
        // total.
        ASSERT_EQ(MarkerCount(), total);
        for (int i = 0; i < total; ++i) {
            const Look expected = i < saved ? Look::Completed : i == saved ? Look::Current : Look::Locked;
            EXPECT_EQ(LookOf(Marker(i)), expected) << "marker " << i;
            EXPECT_EQ(Marker(i).Level, i);
            EXPECT_EQ(Marker(i).LevelText->text, std::to_string(i + 1));
        }
        EXPECT_EQ(h.Get<engine::Text>("Canvas/PlayButton/LevelBadge/LevelText")->text, std::to_string(saved + 1));
    }
}

TEST_F(WorldMap, EveryLevelWonShowsACompletedMapAndOpensNothing) {
    const int total = int(game::LevelContent::Instance().Data().map.Markers.size());
    // One past the last index: every marker is below the saved level, so none is current and the
    // camera has nothing to glide to.
    StartMenuAt(total);
    const engine::Vec3 start = CameraPosition();
    EXPECT_FALSE(Camera()->AutoCameraMoveCheck);
    for (int i = 0; i < total; ++i) EXPECT_EQ(LookOf(Marker(i)), Look::Completed) << "marker " << i;
    h.Advance(2);
    EXPECT_FALSE(StartPopupOpen());
    EXPECT_EQ(CameraPosition().y, start.y) << "no glide";
    // The play control and the markers open nothing; the map still pans.
    ASSERT_TRUE(h.Tap("Canvas/PlayButton")) << h.lastError;
    h.Advance(1.5);
    EXPECT_FALSE(StartPopupOpen());
    EXPECT_FALSE(Camera()->AutoCameraMoveCheck);
    // The finger goes up by 400 units and the camera goes down, since the map moves with the
    // finger.
    Touch({0, -200}, {0, 200});
    EXPECT_LT(CameraPosition().y, start.y);
    h.Advance(0.5);
    EXPECT_FALSE(StartPopupOpen());
}

TEST_F(WorldMap, TapOpensOnlyTheCurrentMarkersPopupAtOnce) {
    StartMenuAt(3);
    SettleStart();
    CloseStartPopup();
    struct Case {
        int level;
        bool opens;
    };
    // The marker that opens comes last. Its popup stays open, so the two taps before it meet a map
    // with nothing over it, and the text check after the loop can still read the popup.
    for (Case c : {Case{2, false}, Case{4, false}, Case{3, true}}) {
        SCOPED_TRACE("marker " + std::to_string(c.level));
        const engine::Vec3 before = CameraPosition();
        TapAt(MarkerOnScreen(c.level));
        // The popup template arrives in a frame or two; no glide comes first.
        h.Step(3);
        EXPECT_FALSE(Camera()->AutoCameraMoveCheck);
        EXPECT_EQ(CameraPosition().y, before.y);
        EXPECT_EQ(StartPopupOpen(), c.opens);
    }
    EXPECT_EQ(h.Get<engine::Text>("PopupCanvas/BgPanel/StartPopup/InnerPanel/LevelText")->text, "4");
}

TEST_F(WorldMap, AMoveOfTenUnitsPansAndNineStillTaps) {
    struct Case {
        float move;
        bool opens, pans;
    };
    // The two sides of the limit: 9 units still count as a tap, and exactly 10 already pan. The
    // menu is started anew for each case, because the first one leaves its popup open.
    for (Case c : {Case{9, true, false}, Case{10, false, true}}) {
        SCOPED_TRACE("moved " + std::to_string(c.move));
        StartMenuAt(5);
        SettleStart();
        CloseStartPopup();
        const engine::Vec2 at = MarkerOnScreen(5);
        const engine::Vec3 before = CameraPosition();
        Touch(at, at + engine::Vec2{0, c.move}, 3);
        h.Step(3);
        EXPECT_EQ(StartPopupOpen(), c.opens);
        // Compares two booleans, so the 9-unit case also demands that the camera has not moved at
        // all, not even by the finger's small shift.
        EXPECT_EQ(CameraPosition().y != before.y, c.pans);
    }
}

TEST_F(WorldMap, TouchesDuringTheGlideAreIgnored) {
    StartMenuAt(0);
    h.Advance(0.3);
    ASSERT_TRUE(Camera()->AutoCameraMoveCheck);
    // A drag and a tap on marker 0 while gliding: neither pans nor opens the popup early.
    Touch({0, 0}, {300, 300});
    TapAt(MarkerOnScreen(0));
    EXPECT_FALSE(StartPopupOpen());
    // Long enough for the rest of the glide. The exact landing below shows that the ignored drag
    // left no offset behind.
    h.Advance(1);
    EXPECT_EQ(CameraPosition().x, Marker(0).GetNode()->WorldPosition().x);
    EXPECT_EQ(CameraPosition().y, Marker(0).GetNode()->WorldPosition().y);
}

TEST_F(WorldMap, AGlideRequestAtTheMarkerOpensThePopupAtOnce) {
    StartMenuAt(2);
    SettleStart();
    CloseStartPopup();
    ASSERT_TRUE(h.Tap("Canvas/PlayButton")) << h.lastError;
    // Three frames are far shorter than the glide of the first start, so an open popup here means
    // that the request skipped the glide.
    h.Step(3);
    EXPECT_FALSE(Camera()->AutoCameraMoveCheck);
    EXPECT_TRUE(StartPopupOpen());
}

TEST_F(WorldMap, TouchesThatBeginOnTheHeaderOrBottomBarNeitherPanNorTap) {
    StartMenuAt(6);
    SettleStart();
    CloseStartPopup();
    // Read once for both strokes, which holds only because neither may move the camera. Both end
    // where a tap would open the popup, so what rules it out is where the touch began.
    const engine::Vec2 marker = MarkerOnScreen(6);
    // Header (top 190 units) and bottom bar (bottom 230 units), ending on the current marker.
    for (engine::Vec2 from : {engine::Vec2{-100, 900}, engine::Vec2{-300, -880}}) {
        SCOPED_TRACE("from " + std::to_string(from.y));
        const engine::Vec3 before = CameraPosition();
        Touch(from, marker, 8);
        h.Step(3);
        EXPECT_EQ(CameraPosition().x, before.x);
        EXPECT_EQ(CameraPosition().y, before.y);
        EXPECT_FALSE(StartPopupOpen());
    }
}

TEST_F(WorldMap, DragsNeverShowBeyondTheMapsEdges) {
    StartMenuAt(0);
    SettleStart();
    CloseStartPopup();
    game::Camera2DController& cam = *Camera();
    // The camera's position is the middle of its view, so on each axis it may go from the map's
    // minimum plus half the view to the maximum minus half the view.
    const float w = cam.Cam->HalfWidth(), hh = cam.Cam->HalfHeight();
    // From the map's middle, far past each edge and corner: the view ends on the edge.
    struct Case {
        const char* name;
        float dx, dy; // finger movement (layout units); the map moves with the finger
        float expectX, expectY;  // -1 min edge, +1 max edge, 0 unchanged
    };
    const Case cases[] = {
        {"left", 3000, 0, -1, 0},   {"right", -3000, 0, 1, 0},   {"bottom", 0, 3000, 0, -1},
        {"top", 0, -3000, 0, 1},    {"bottom-left", 3000, 3000, -1, -1}, {"bottom-right", -3000, 3000, 1, -1},
        {"top-left", 3000, -3000, -1, 1}, {"top-right", -3000, -3000, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the middle. The cases that expect an axis unchanged compare
        // it with 0, so they depend on this reset.
        cam.Cam->GetNode()->SetWorldPosition({0, 0, 0});
        // In several strokes, each starting on open map between the header and the bar.
        for (int stroke = 0; stroke < 4; ++stroke) {
            // A stroke covers a quarter of the whole movement, centred on the point (0, 60). For
            // "left", dx is 3000, so the finger goes from x = -375 to x = 375 at y = 60, four
            // times over.
            const engine::Vec2 from{-c.dx / 8, -c.dy / 8 + 60};
            const std::string script = "drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                                       std::to_string(from.x + c.dx / 4) + " " + std::to_string(from.y + c.dy / 4) +
                                       " 0.2";
            ASSERT_EQ(h.Script(script), "");
            const engine::Rect view = cam.Cam->ViewRect();
            // Checked after each stroke, so a view that overshoots and is pulled back by a later
            // stroke still fails. The 0.01 only allows for float rounding.
            EXPECT_GE(view.x, cam.MapMinX - 0.01f);
            EXPECT_LE(view.xMax(), cam.MapMaxX + 0.01f);
            EXPECT_GE(view.y, cam.MapMinY - 0.01f);
            EXPECT_LE(view.yMax(), cam.MapMaxY + 0.01f);
        }
        const engine::Vec3 p = CameraPosition();
        // The sign picks the limit to compare with: negative the lower, positive the upper, and 0
        // the middle where the case began.
        auto expectAxis = [](float value, float sign, float lo, float hi) {
            const float expected = sign < 0 ? lo : sign > 0 ? hi : 0;
            EXPECT_NEAR(value, expected, 0.01f);
        };
        expectAxis(p.x, c.expectX, cam.MapMinX + w, cam.MapMaxX - w);
        expectAxis(p.y, c.expectY, cam.MapMinY + hh, cam.MapMaxY - hh);
        EXPECT_FALSE(StartPopupOpen());
    }
}

TEST_F(WorldMap, ADragKeepsTheGrabbedPointUnderTheFinger) {
    StartMenuAt(20);
    SettleStart();
    CloseStartPopup();
    const engine::Vec2 from{0, 100}, to{-120, -180};
    const engine::Vec3 grabbed = Camera()->Cam->LayoutToWorld(from);
    auto& input = h.Engine().GetInput();
    input.FeedDown(from);
    // This frame handles the press on its own, so the move that follows is measured from the
    // grabbed point.
    h.Step(1);
    input.FeedMove(to);
    h.Step(1);
    // LayoutToWorld now goes through the moved camera. If the pan matched the finger, the new
    // finger position gives the same world point as the old one did before the drag.
    const engine::Vec3 under = Camera()->Cam->LayoutToWorld(to);
    EXPECT_NEAR(under.x, grabbed.x, 0.01f);
    EXPECT_NEAR(under.y, grabbed.y, 0.01f);
    input.FeedUp(to);
    h.Step(1);
}

TEST_F(WorldMap, ClampTakesTheLowerBoundWhenTheMapIsSmallerThanTheView) {
    StartMenuAt(0);
    game::Camera2DController& cam = *Camera();
    cam.MapMinX = -100;
    cam.MapMaxX = 100;
    cam.MapMinY = -50;
    cam.MapMaxY = 50;
    // On a map narrower than the view the limits cross. With a half width of 540, for example,
    // they would be -100 + 540 = 440 and 100 - 540 = -440, and the lower limit, 440, has to win.
    // The z of 7 must pass through untouched.
    const engine::Vec3 p = cam.ClampPosition({400, -400, 7});
    EXPECT_FLOAT_EQ(p.x, -100 + cam.Cam->HalfWidth());
    EXPECT_FLOAT_EQ(p.y, -50 + cam.Cam->HalfHeight());
    EXPECT_FLOAT_EQ(p.z, 7);
}

TEST_F(WorldMap, PlayPressedDuringTheFirstGlideOpensOnePopup) {
    StartMenuAt(4);
    h.Advance(0.4);
    ASSERT_TRUE(Camera()->AutoCameraMoveCheck);
    // The press at 0.4 s starts a new glide in place of the first. At 1.2 s the first would be
    // over while the new one is 0.8 s old and still moving; at 1.7 s the new one has landed.
    ASSERT_TRUE(h.Tap("Canvas/PlayButton")) << h.lastError;
    // The first glide would have ended here; the new one has not.
    h.Advance(0.8);
    EXPECT_TRUE(Camera()->AutoCameraMoveCheck);
    EXPECT_FALSE(StartPopupOpen());
    h.Advance(0.5);
    EXPECT_FALSE(Camera()->AutoCameraMoveCheck);
    ASSERT_TRUE(StartPopupOpen());
    EXPECT_EQ(CameraPosition().y, Marker(4).GetNode()->WorldPosition().y);
    // One popup came: nothing else arrives, nothing was closed under the player.
    h.Advance(1);
    // The extra second gives a popup left over from the replaced glide time to arrive; it would
    // show as a second child.
    EXPECT_EQ(game::PopupControllerScript::Instance->SpawnPanelParent->ChildCount(), 1u);
}

TEST_F(WorldMap, ATouchHeldThroughTheGlideDoesNotPanAfterIt) {
    StartMenuAt(2);
    h.Advance(0.5);
    ASSERT_TRUE(Camera()->AutoCameraMoveCheck);
    auto& input = h.Engine().GetInput();
    input.FeedDown({0, -200});
    h.Step(1);
    h.Advance(1); // the glide ends while the finger is down
    ASSERT_FALSE(Camera()->AutoCameraMoveCheck);
    const engine::Vec3 landed = CameraPosition();
    // The finger jumps 500 units from where it went down. That touch began during the glide, so it
    // must stay ignored until it is lifted.
    input.FeedMove({0, 300});
    h.Step(2);
    EXPECT_EQ(CameraPosition().y, landed.y) << "the glide's end must not turn a stale touch into a jump";
    input.FeedUp({0, 300});
    h.Step(1);
}
