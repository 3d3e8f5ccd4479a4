// The test ads through the real SDL renderer: the pictures are drawn, and with the real
// fonts every text of the overlays fits.
#include "AdsFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/diagnostics/LayoutCheck.h"
#include "platform/sdl2/CapturedPlatformLog.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlRunner.h"
#include "platform/sdl2/SdlTextMeasurer.h"
#include "support/ScreenshotCheck.h"

using namespace adtest;

using runway::testing::GameFonts;

namespace {

Uint32 PixelAt(const std::filesystem::path& png, int x, int y) {
    SDL_Surface* shot = IMG_Load(png.string().c_str());
    if (!shot) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    const Uint32 pixel = static_cast<const Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x] & 0xFFFFFF;
    SDL_FreeSurface(rgba);
    return pixel;
}

struct Screens : AdsFixture {
    void SetUp() override { Install(); }
    enum class Show { Rewarded, Interstitial };
    void Open(Show show) {
        if (show == Show::Rewarded)
            Manager().rewardedVideoAD->ShowRewardedAd([] {});
        else
            Manager().interstitialAD->ShowInterstitial();
    }
};

} // namespace

TEST_F(Screens, EveryTextOfTheOverlaysFitsWithTheRealFonts) {
    platform::SdlFonts* fonts = GameFonts();
    ASSERT_NE(fonts, nullptr) << "the DejaVu fonts are missing";
    platform::SdlTextMeasurer measurer(*fonts);
    ASSERT_TRUE(h.Load("MainMenu"));
    h.Advance(1.0);
    for (Show show : {Show::Rewarded, Show::Interstitial}) {
        Open(show);
        h.Advance(3.5);
        std::string faults;
        for (const auto& f : engine::LayoutCheck::Run(h.Engine(), measurer, {}).findings)
            if (f.path.find("ADManager/") != std::string::npos) faults += f.message + "\n";
        EXPECT_EQ(faults, "");
        Network().CloseShownAd();
        h.Advance(1.0);
    }
}

// Writes ad_rewarded.png (into $RUNWAY_AD_SHOTS when set, to keep it): the count-down of
// a rewarded test ad over the gameplay scene, with its yellow "Test ad" badge.
TEST_F(Screens, ARewardedAdsCountdownIsDrawnOverTheGame) {
    const auto folder = runway::testing::ShotFolder("RUNWAY_AD_SHOTS", "ads");
    const auto shot = folder / "ad_rewarded.png";
    platform::SdlRunConfig config = runway::testing::ScreenshotRun(shot, 3.0);
    double elapsed = 0;
    bool opened = false;
    config.beforeFrame = [&](double seconds) {
        elapsed += seconds;
        if (!opened && elapsed > 1.0) {
            opened = true;
            Open(Show::Rewarded);
        }
    };
    platform::SdlRunner runner(config);
    platform::CapturedPlatformLog log(runner.Log());
    EXPECT_EQ(runner.Run(h.Engine(), "GamePlay"), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(opened);
    runway::testing::ExpectDrawnScreenshot(shot, 540, 960);
    // The badge (320 x 96 at layout (0, 600)) left of its text, at half size from the top.
    EXPECT_EQ(PixelAt(shot, 198, 172), 0xFFD133u);
}
