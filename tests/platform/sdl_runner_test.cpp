// The SDL run loop on SDL's dummy video driver: real SDL events (SDL_PushEvent) reaching
// the gallery's buttons through the screen mapping, one tap per touch, typed text, pause and
// resume, and the offscreen screenshot mode.
#include "SdlTestKit.h"
#include "app/lib/gallery/GalleryScene.h"
#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/sdl2/PauseTracker.h"
#include "platform/sdl2/SdlRunner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

using engine::Vec2;
using platform::SdlRunner;
namespace g = runway::gallery;
using platform::testing::PushMouse;

namespace {

// Keeps each pause (true) and resume (false) in the order received, so a test can check both how
// many calls came and their order. The scene owns it once it is added, so results are copied out
// during the run.
class PauseRecorder : public engine::Component {
public:
    std::vector<bool> calls;

protected:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// A windowed run of the gallery on the dummy driver, driven frame by frame by `script`
// (called after each frame; return false to end).
struct WindowRun {
    // Only fills in the config and registers the scene. The runner is built later, in Run, so a
    // test can still change `config` in between, as the screenshot test does.
    explicit WindowRun(int w = 800, int h = 900) {
        config.window.width = w;
        config.window.height = h;
        config.window.software = true;
        config.assetsDir = platform::testing::SourceAssets();
        config.pace = false;
        config.fixedStep = true;
        runway::RegisterGalleryScene(engine);
    }
    int Run(std::function<bool(SdlRunner&, long)> script) {
        SdlRunner* self = nullptr;
        // Replaces any earlier afterFrame and must be set before the runner is built from
        // `config`. `self` is captured by reference because the runner does not exist yet; it is
        // filled in before the first frame. From frame 600 on the script is no longer called and
        // the run ends, so a script that never returns false cannot hang the test.
        config.afterFrame = [&](long frame) { return frame < 600 && script(*self, frame); };
        SdlRunner runner(config);
        self = &runner;
        return runner.Run(engine, g::SceneName);
    }
    std::string Label(const char* path) {
        auto* n = engine.Scenes().ActiveScene()->Find(path);
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    platform::SdlRunConfig config;
    engine::Engine engine;
};

// Where a layout point is in the runner's window, in window coordinates.
Vec2 WindowPoint(SdlRunner& runner, Vec2 layout) {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(runner.Window(), &winW, &winH);
    SDL_GetRendererOutputSize(runner.Renderer(), &outW, &outH);
    // Layout to output pixels first, then to window coordinates, the reverse of what the runner
    // does with a pointer. In a 540 x 960 window with an output of the same size, layout {0, 0}
    // gives {270, 480}. The last step matters only where the output has more pixels than the
    // window has points.
    const Vec2 p = runner.CurrentMapping().LayoutToPixel(layout);
    return {p.x * float(winW) / float(outW), p.y * float(winH) / float(outH)};
}

// SDL gives touch positions as fractions of the window, hence the division: x = 270 in a window
// 540 wide is sent as 0.5. `finger` tells apart fingers on the same touch device.
void PushFinger(Uint32 type, Vec2 at, int winW, int winH, SDL_FingerID finger = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = at.x / float(winW);
    e.tfinger.y = at.y / float(winH);
    SDL_PushEvent(&e);
}

// Leaves windowID at 0. A test that needs the event tied to the runner's window fills in the event
// itself.
void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

} // namespace

TEST(SdlRunner, AClickInAWideWindowReachesTheButtonUnderIt) {
    WindowRun run(800, 900); // wider than 9:16: layout space is wider than the reference
    std::vector<std::string> seen;
    const int code = run.Run([&](SdlRunner& r, long frame) {
        // The script runs after a frame, so what it pushes is seen by a later one. The gaps
        // between the frame numbers below give a press, a release and their effects time to
        // arrive.
        const Vec2 button = WindowPoint(r, g::TapButton);
        switch (frame) {
        case 1:
            PushMouse(SDL_MOUSEMOTION, button);
            PushMouse(SDL_MOUSEBUTTONDOWN, button);
            break;
        case 3:
            PushMouse(SDL_MOUSEBUTTONUP, button);
            break;
        case 6:
            seen.push_back(run.Label(g::ClickLabelPath));
            // The disabled button and the empty side beyond the reference width take clicks
            // and do nothing.
            PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(r, g::DisabledButton));
            PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(r, g::DisabledButton));
            // At 800 x 900 the scale is 900 / 1920 = 0.46875, so layout space is about 1707 units
            // wide. The reference 1080 leaves about 313 units, or 147 pixels, on each side, and x
            // = 5 lies well inside that strip.
            PushMouse(SDL_MOUSEBUTTONDOWN, {5, button.y});
            PushMouse(SDL_MOUSEBUTTONUP, {5, button.y});
            break;
        case 14:
            seen.push_back(run.Label(g::ClickLabelPath));
            return false;
        }
        return true;
    });
    EXPECT_EQ(code, 0);
    // The first entry proves that the click arrived, the second that the four later events added
    // nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"Clicks: 1", "Clicks: 1"}));
}

// Every frame updates, but one that would show what is on screen is not presented: the
// gallery without its particles stops presenting, a click that changes a label presents again, and a
// window that lost its pixels is drawn again.
TEST(SdlRunner, AStillScreenIsNotPresentedAgain) {
    WindowRun run;
    long at40 = 0, at70 = 0, at90 = 0, at100 = 0, frames = 0;
    const int code = run.Run([&](SdlRunner& r, long frame) {
        frames = frame;
        const Vec2 button = WindowPoint(r, g::TapButton);
        if (frame == 1) run.engine.Scenes().ActiveScene()->Find("Canvas/Particles")->SetActive(false); // always moving
        // By now the opening frames are over and the count should have settled; the next reading,
        // 30 frames later, must be the same.
        if (frame == 40) at40 = r.PresentedFrames();
        if (frame == 70) {
            // Read before the click is pushed, so frames presented because of the click count only
            // towards at90.
            at70 = r.PresentedFrames();
            PushMouse(SDL_MOUSEMOTION, button);
            PushMouse(SDL_MOUSEBUTTONDOWN, button);
        }
        if (frame == 72) PushMouse(SDL_MOUSEBUTTONUP, button);
        if (frame == 90) {
            at90 = r.PresentedFrames();
            // Built by hand because it carries the window's ID, which PushWindowEvent does not
            // set.
            SDL_Event exposed{};
            exposed.type = SDL_WINDOWEVENT;
            exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
            exposed.window.windowID = SDL_GetWindowID(r.Window());
            SDL_PushEvent(&exposed);
        }
        if (frame == 100) at100 = r.PresentedFrames();
        return frame < 100;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 100);
    EXPECT_GT(at40, 0);
    EXPECT_EQ(at70, at40) << "nothing moved between frames 40 and 70";
    // Only "more", since the press, the release and the new label may each need frames of their
    // own.
    EXPECT_GT(at90, at70);
    EXPECT_EQ(run.Label(g::ClickLabelPath), "Clicks: 1");
    // Exactly one: the exposed window is drawn once and then rests again. This also needs
    // everything the click set moving to have come to rest by frame 90.
    EXPECT_EQ(at100, at90 + 1);
}

// The touch arrives twice, as finger events and as mouse events marked SDL_TOUCH_MOUSEID. Only one
// of the two may count, or the label would go past "Clicks: 1".
TEST(SdlRunner, ATouchIsOneTapEvenWithItsMouseEcho) {
    WindowRun run(540, 960);
    std::string after;
    run.Run([&](SdlRunner& r, long frame) {
        int w = 0, h = 0;
        SDL_GetWindowSize(r.Window(), &w, &h);
        const Vec2 button = WindowPoint(r, g::TapButton);
        switch (frame) {
        case 1:
            PushFinger(SDL_FINGERDOWN, button, w, h);
            PushMouse(SDL_MOUSEBUTTONDOWN, button, SDL_TOUCH_MOUSEID); // what SDL makes of a touch
            PushFinger(SDL_FINGERDOWN, button + Vec2{50, 0}, w, h, 2); // a second finger is ignored
            break;
        case 3:
            // The second finger lifts first, while the first is still down; this must neither end
            // nor cancel the first finger's press.
            PushFinger(SDL_FINGERUP, button + Vec2{50, 0}, w, h, 2);
            PushFinger(SDL_FINGERUP, button, w, h);
            PushMouse(SDL_MOUSEBUTTONUP, button, SDL_TOUCH_MOUSEID);
            break;
        case 8:
            after = run.Label(g::ClickLabelPath);
            return false;
        }
        return true;
    });
    EXPECT_EQ(after, "Clicks: 1");
}

TEST(SdlRunner, DraggingTheListScrollsItAndItGlidesOnAfterRelease) {
    WindowRun run(540, 960);
    float atRelease = -1, later = -1, start = -1;
    run.Run([&](SdlRunner& r, long frame) {
        // Looked up in each frame from the active scene, which exists only while the run is going.
        auto* view =
            run.engine.Scenes().ActiveScene()->Find(g::ScrollViewPath)->GetComponent<engine::ScrollView>();
        const Vec2 from = WindowPoint(r, g::ScrollViewCentre);
        if (frame == 1) {
            start = view->normalizedPosition.y;
            PushMouse(SDL_MOUSEBUTTONDOWN, from);
        } else if (frame <= 11) {
            // Upwards on screen (window y falls), 8 window pixels a frame: the list scrolls on.
            PushMouse(SDL_MOUSEMOTION, from + Vec2{0, -8.0f * float(frame - 1)});
        } else if (frame == 12) {
            // The last move, in frame 11, was 8 * 10 = 80 pixels up, so the release happens at the
            // same point and adds no movement of its own. At this window's scale of 0.5 the drag
            // covers 160 layout units.
            PushMouse(SDL_MOUSEBUTTONUP, from + Vec2{0, -80});
        } else if (frame == 14) {
            // Two frames after the release, so any further fall by frame 30 comes from the glide
            // and not from the pointer.
            atRelease = view->normalizedPosition.y;
        } else if (frame == 30) {
            later = view->normalizedPosition.y;
            return false;
        }
        return true;
    });
    EXPECT_FLOAT_EQ(start, 1.0f); // the top shown
    // normalizedPosition.y is 1 at the top and falls towards 0 as the list scrolls on.
    EXPECT_LT(atRelease, 1.0f);
    EXPECT_LT(later, atRelease); // inertia carries it on
    EXPECT_GE(later, 0.0f);
    // Nothing was clicked on the way.
    EXPECT_EQ(run.Label(g::ClickLabelPath), "Clicks: 0");
}

TEST(SdlRunner, TypedTextReachesTheFocusedInputField) {
    WindowRun run(540, 960);
    // Each flag starts as the opposite of what is expected, so a step that never ran fails its
    // check.
    bool textInputBefore = true, textInputWhileFocused = false, textInputAfter = true;
    std::string typed;
    auto text = [](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the buffer holds. The event was zeroed, so the text
        // stays terminated.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    };
    run.Run([&](SdlRunner& r, long frame) {
        // `elsewhere` is 30 units above the bottom edge of a layout space 1920 high, at about y =
        // 945 in the window.
        const Vec2 field = WindowPoint(r, g::InputFieldCentre), elsewhere = WindowPoint(r, {0, -930});
        switch (frame) {
        case 1:
            textInputBefore = SDL_IsTextInputActive();
            PushMouse(SDL_MOUSEBUTTONDOWN, field);
            break;
        case 3:
            PushMouse(SDL_MOUSEBUTTONUP, field);
            break;
        case 5:
            textInputWhileFocused = SDL_IsTextInputActive();
            text("Ana");
            break;
        case 6: {
            // The backspace comes between the two texts, so order matters: "Ana" becomes "An", and
            // "na" then makes "Anna". Joined without it, they would give "Anana".
            SDL_Event back{};
            back.type = SDL_KEYDOWN;
            back.key.keysym.sym = SDLK_BACKSPACE;
            SDL_PushEvent(&back);
            break;
        }
        case 7:
            text("na");
            break;
        case 9: {
            auto* n = run.engine.Scenes().ActiveScene()->Find(g::InputFieldPath);
            // Read before the press that ends the edit, so this is the text while the field still
            // has focus.
            typed = n->GetComponent<engine::InputField>()->text;
            PushMouse(SDL_MOUSEBUTTONDOWN, elsewhere); // a press elsewhere ends the edit
            break;
        }
        case 11:
            PushMouse(SDL_MOUSEBUTTONUP, elsewhere);
            break;
        case 13:
            textInputAfter = SDL_IsTextInputActive();
            return false;
        }
        return true;
    });
    EXPECT_FALSE(textInputBefore);
    EXPECT_TRUE(textInputWhileFocused);
    EXPECT_EQ(typed, "Anna");
    EXPECT_FALSE(textInputAfter);
}

TEST(SdlRunner, FocusLossAndBackgroundPauseTheApplicationOnce) {
    WindowRun run(540, 960);
    PauseRecorder* recorder = nullptr;
    std::vector<bool> calls;
    run.Run([&](SdlRunner&, long frame) {
        if (frame == 1) {
            // Added from inside the run because the active scene is there only once the runner has
            // started it.
            recorder = run.engine.Scenes().ActiveScene()->Find("Canvas")->AddComponent<PauseRecorder>();
            // Two reasons to pause at once, then both gone again: one pause, one resume.
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            SDL_Event bg{};
            bg.type = SDL_APP_DIDENTERBACKGROUND;
            SDL_PushEvent(&bg);
            bg.type = SDL_APP_DIDENTERFOREGROUND;
            SDL_PushEvent(&bg);
            // All four events wait in the queue together. Focus loss pauses; entering the
            // background adds a second reason; returning to the foreground removes only that one;
            // regaining focus removes the last and resumes. The recorder should see {true, false}.
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        if (frame == 3) {
            calls = recorder->calls;
            return false;
        }
        return true;
    });
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST(PauseTracker, ReasonsToPauseAddUp) {
    platform::PauseTracker t;
    // Passes on what Handle returns: true when the event switched between paused and running,
    // false when the state stayed as it was, even if a reason was added or removed.
    auto window = [&](Uint8 ev) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        return t.Handle(e);
    };
    EXPECT_TRUE(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(window(SDL_WINDOWEVENT_FOCUS_LOST)); // already paused
    EXPECT_FALSE(window(SDL_WINDOWEVENT_RESTORED));   // still unfocused
    EXPECT_TRUE(t.Paused());
    // The last reason goes here, so this is the event that reports the change back to running.
    EXPECT_TRUE(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(t.Paused());
    // A window event that has nothing to do with pausing changes nothing.
    EXPECT_FALSE(window(SDL_WINDOWEVENT_MOVED));
}

TEST(SdlRunner, ScreenshotRendersOffscreenAfterSimulatedTime) {
    const auto path = std::filesystem::temp_directory_path() / "runway-screenshot-test.png";
    // Removes a picture left by an earlier run, so that loading one below proves this run wrote
    // it.
    std::filesystem::remove(path);
    WindowRun run(270, 480);
    run.config.screenshotPath = path.string();
    run.config.screenshotAt = 1.0;
    double simulated = 0;
    run.config.beforeFrame = [&](double dt) { simulated += dt; };
    // The script never asks to stop: the run has to end by itself once the picture is taken at one
    // simulated second. The sum of the frame steps and the engine's own clock must both agree with
    // that.
    EXPECT_EQ(run.Run([](SdlRunner&, long) { return true; }), 0);
    EXPECT_NEAR(simulated, 1.0, 1e-4);
    EXPECT_NEAR(run.engine.GetTime().unscaledTime, 1.0, 1e-4);

    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 270);
    EXPECT_EQ(shot->h, 480);
    // The red swatch at a quarter of the reference size.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    // 270 / 1080 gives a scale of 0.25, and the layout's centre falls on pixel {135, 240}.
    const Vec2 p = platform::ComputeScreenMapping(270, 480).LayoutToPixel(g::RedSwatch);
    // pitch counts bytes and a pixel takes 4, so the row offset is divided by 4 before the column
    // is added. With a pitch of 1080, row 10 starts at index 2700.
    const Uint32 px = static_cast<Uint32*>(rgba->pixels)[int(p.y) * rgba->pitch / 4 + int(p.x)];
    EXPECT_EQ(px & 0xFFFFFF, 0xFF0000u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}

TEST(SdlRunner, UnknownSceneOrUnwritableScreenshotFailsCleanly) {
    WindowRun run(270, 480);
    // A copy used directly, without WindowRun::Run, so no afterFrame script is installed; both
    // runs are expected to end on their own error.
    platform::SdlRunConfig config = run.config;
    config.screenshotPath = "/tmp/unused.png";
    SdlRunner runner(config);
    // Set up before Run, so that the error logged during the run is caught.
    platform::CapturedPlatformLog captured(runner.Log());
    EXPECT_EQ(runner.Run(run.engine, "NoSuchScene"), 2);
    EXPECT_TRUE(captured.ErrorContains("NoSuchScene"));

    config.screenshotPath = "/no/such/folder/shot.png";
    SdlRunner second(config);
    platform::CapturedPlatformLog captured2(second.Log());
    // The two failures have different exit codes: 2 for a scene that is not registered, 1 for a
    // picture that cannot be written. The same engine serves both runs, so the refused scene must
    // leave it usable.
    EXPECT_EQ(second.Run(run.engine, g::SceneName), 1);
    EXPECT_TRUE(captured2.ErrorContains("/no/such/folder/shot.png"));
}
