// A real window under a virtual X server: open, draw frames, click a button, quit.
// The test runs its child half inside `xvfb-run` on SDL's X11 driver (the tests' own
// environment says SDL_VIDEODRIVER=dummy) and skips when xvfb-run is not installed.
#include "SdlTestKit.h"
#include "app/lib/gallery/GalleryScene.h"
#include "engine/ui/Text.h"
#include "platform/sdl2/SdlRunner.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace g = runway::gallery;

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    std::error_code ec;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program, ec)) return true;
    return false;
}

} // namespace

TEST(RealWindow, OpensDrawsTakesAClickAndQuits) {
    if (std::getenv("RUNWAY_SMOKE_CHILD")) GTEST_SKIP() << "this is the child run";
    ASSERT_TRUE(OnPath("xvfb-run")) << "xvfb-run is not installed (tools/install-deps.sh installs it)";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto log = std::filesystem::temp_directory_path() / "runway-real-window-smoke.log";
    // The X11 client libraries (and a GL driver) keep allocations to the end of the process,
    // so the child does not hunt leaks; the dummy-driver tests run the same code with it.
    const std::string command =
        "timeout 120 xvfb-run -a -s '-screen 0 1024x1280x24' env RUNWAY_SMOKE_CHILD=1 "
        "SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 '" +
        self + "' --gtest_filter=RealWindowChild.* > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream output;
    output << in.rdbuf();
    EXPECT_EQ(status, 0) << command << "\n" << output.str();
    EXPECT_NE(output.str().find("[  PASSED  ] 1 test"), std::string::npos) << output.str();
    std::filesystem::remove(log);
}

// The child half: only inside the virtual X server.
TEST(RealWindowChild, Run) {
    if (!std::getenv("RUNWAY_SMOKE_CHILD")) GTEST_SKIP() << "runs inside xvfb-run, started by RealWindow";
    engine::Engine engine;
    runway::RegisterGalleryScene(engine);
    platform::SdlRunConfig config;
    config.assetsDir = platform::testing::SourceAssets();
    config.pace = false;
    config.verbose = true;
    platform::SdlRunner* runner = nullptr;
    std::string label;
    int textCommands = 0;
    std::string driver;
    config.afterFrame = [&](long frame) {
        int winW = 0, winH = 0, outW = 0, outH = 0;
        SDL_GetWindowSize(runner->Window(), &winW, &winH);
        SDL_GetRendererOutputSize(runner->Renderer(), &outW, &outH);
        const engine::Vec2 p = runner->CurrentMapping().LayoutToPixel(g::TapButton);
        SDL_Event e{};
        e.button.windowID = SDL_GetWindowID(runner->Window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(p.x * float(winW) / float(outW));
        e.button.y = int(p.y * float(winH) / float(outH));
        if (frame == 10) {
            e.type = SDL_MOUSEBUTTONDOWN;
            SDL_PushEvent(&e);
        } else if (frame == 12) {
            e.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&e);
        } else if (frame == 20) {
            label =
                engine.Scenes().ActiveScene()->Find(g::ClickLabelPath)->GetComponent<engine::Text>()->text;
            textCommands = runner->Drawer()->LastStats().text;
            const char* d = SDL_GetCurrentVideoDriver();
            driver = d ? d : "";
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit); // the window closes as if the player closed it
        }
        return frame < 1000; // a safety net: SDL_QUIT ends the run long before
    };
    platform::SdlRunner real(config);
    runner = &real;
    EXPECT_EQ(real.Run(engine, g::SceneName), 0);
    EXPECT_EQ(driver, "x11");
    EXPECT_EQ(label, "Clicks: 1");
    EXPECT_GT(textCommands, 5);
}
