// "Save my look" in the game: the buttons on the preview and on both results popups, the
// picture they write (the look on the stage's backdrop at twice the layout's size) and
// the message that says where it went.
#include "engine/render/Camera.h"
#include "game/match/popups/ResultPopup.h"
#include "game/wardrobe/look_snapshot/LookPicture.h"
#include "game/wardrobe/look_snapshot/LookSnapshotScript.h"
#include "game/wardrobe/look_snapshot/LookToastScript.h"
#include "game/wardrobe/rig/StageBuilder.h"
#include "match/MatchFixture.h"
#include "platform/SdlTestKit.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;
using namespace matchtest;
using game::StaticVariableScript;
using platform::testing::Rgb;
namespace look = game::look_snapshot;

namespace {

const std::string PreviewSave = "Canvas/WardrobeArea/SaveLookCanvas/SaveLookButton";
const std::string ConfirmSheet = std::string(Popups) + "ConfirmPopup";
const std::string ToastCard = "LookToastCanvas/Card";
const std::string ToastMessage = "LookToastCanvas/Card/Message";
// 2026-12-25 14:03:07 on the device.
const engine::DateTime Christmas = engine::DateTime::FromCivil(2026, 12, 25, 14, 3, 7);

// A saved picture, read back.
class Picture {
public:
    explicit Picture(const fs::path& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(m_surface); }
    bool Ok() const { return m_surface != nullptr; }
    int Width() const { return m_surface->w; }
    int Height() const { return m_surface->h; }
    // The pixel under a point of the picture's frame (layout units, origin at the centre).
    Rgb At(engine::Vec2 frame) const {
        const int x = int((frame.x + look::FrameSize.x / 2) * look::PixelsPerUnit);
        const int y = int((look::FrameSize.y / 2 - frame.y) * look::PixelsPerUnit);
        Uint32 v = 0;
        std::memcpy(&v, static_cast<const Uint8*>(m_surface->pixels) + size_t(y) * m_surface->pitch + size_t(x) * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(v, m_surface->format, &r, &g, &b);
        return {r, g, b};
    }

private:
    SDL_Surface* m_surface = nullptr;
};

class SaveLook : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        h.Clock().SetLocal(Christmas);
        StaticVariableScript::PlayDataSet(0, 100, 30);
        StaticVariableScript::SinglePlayerCheck = true;
    }
    void EnterGamePlay() {
        ASSERT_TRUE(h.Load("GamePlay"));
        h.Advance(1.0);
    }
    bool Shown(const std::string& path) { return h.Find(path) && h.Find(path)->ActiveInHierarchy(); }
    // Taps a "Save my look" button and lets the save run (it waits for the next frame).
    bool TapToSave(const std::string& path) {
        const bool ok = Tap(path);
        h.Step(1);
        return ok;
    }
    std::vector<fs::path> Saved() {
        std::vector<fs::path> files;
        if (fs::is_directory(h.PicturesDir()))
            for (const auto& entry : fs::directory_iterator(h.PicturesDir())) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    std::string ToastText() {
        auto* text = h.Get<engine::Text>(ToastMessage);
        return text && Shown(ToastCard) ? text->text : "";
    }
    // The centre of the worn part's quad in the look's own draw list (frame units).
    engine::Vec2 PartCentre(const std::string& part) {
        const engine::DrawList list = look::BuildLookPicture(*engine::Camera::Main(h.Engine()), *h.Find("Stage"),
                                                             *h.Find("Character"), game::stage::DefaultPosition);
        for (const auto& cmd : list.commands)
            if (cmd.source.find("/" + part + "/Sprite") != std::string::npos) {
                const engine::Rect r = cmd.Bounds();
                return {r.x + r.w / 2, r.y + r.h / 2};
            }
        ADD_FAILURE() << "no " << part << " in the picture";
        return {};
    }
};

const engine::Vec2 Backdrop{-480, 200}; // beside the character, under no button

} // namespace

// The button shows exactly while the preview's sheet does, and is tappable through the
// sheet's clear background.
TEST_F(SaveLook, PreviewButtonComesAndGoesWithTheConfirmSheet) {
    EnterGamePlay();
    EXPECT_FALSE(Shown(PreviewSave));
    Script(DressedLook);
    Script("preview");
    h.Advance(0.4);
    ASSERT_TRUE(Shown(PreviewSave));
    ASSERT_TRUE(TapToSave(PreviewSave));
    EXPECT_EQ(Saved().size(), 1u);
    ASSERT_TRUE(Tap(ConfirmSheet + "/InnerPanel/CloseButton"));
    h.Step(1);
    EXPECT_FALSE(Shown(PreviewSave)) << "back to dressing";
    h.Advance(0.6);
    Script("preview");
    Script("confirm");
    h.Step(1);
    EXPECT_FALSE(Shown(PreviewSave)) << "the look went to the judges";
}

TEST_F(SaveLook, ThePictureIsTheLookOnTheBackdropAtTwiceTheLayout) {
    EnterGamePlay();
    // Clothes only, so the dress-up area (not the makeup one) is on screen.
    Script("wear hair 1\nwear top 1\nwear bottom 1\nwear shoes 1\nwear bag 1\n");
    h.Advance(1.0); // the put-on pops settle
    // The screen as the player sees it while dressing, at the reference size: the
    // picture must agree with it where nothing of the interface covers the stage.
    platform::testing::Offscreen screen(1080, 1920);
    screen.DrawScene(h.Engine());
    const engine::Vec2 top = PartCentre("Top");

    Script("preview");
    h.Clock().SetLocal(Christmas);
    ASSERT_TRUE(Tap(PreviewSave));
    // The message comes first, in the frame drawn before the long save.
    EXPECT_EQ(ToastText(), look::LookSnapshotScript::SavingMessage);
    EXPECT_TRUE(Saved().empty());
    h.Step(1);
    const auto files = Saved();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "Runway Duel 2026-12-25 14.03.07.png");
    Picture picture(files[0]);
    ASSERT_TRUE(picture.Ok()) << IMG_GetError();
    EXPECT_EQ(picture.Width(), 2160);
    EXPECT_EQ(picture.Height(), 3840);
    EXPECT_TRUE(picture.At(Backdrop).Near(screen.At(Backdrop), 6)) << picture.At(Backdrop) << " vs "
                                                                 << screen.At(Backdrop);
    EXPECT_TRUE(picture.At(top).Near(screen.At(top), 6)) << picture.At(top) << " vs " << screen.At(top);
    EXPECT_FALSE(picture.At(top).Near(picture.At(Backdrop), 24)) << "the top is worn where it shows";
    EXPECT_EQ(ToastText(), look::LookSnapshotScript::SavedMessage(files[0].string()));
}

// From the results popups the character stands elsewhere (beside the rival in versus),
// under a dimmed popup: the picture is the same look, in the same place, without either.
TEST_F(SaveLook, BothResultsPopupsSaveTheSameLookAgain) {
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single ? "single" : "versus");
        StaticVariableScript::SinglePlayerCheck = single;
        EnterGamePlay();
        Script(DressedLook);
        Script("preview");
        h.Clock().SetLocal(Christmas);
        ASSERT_TRUE(TapToSave(PreviewSave));
        Script("confirm\nexpect-result win");
        h.Advance(1.0);
        const std::string button = ResultPath() + "/Content/SaveLookButton";
        ASSERT_TRUE(Shown(button));
        h.Clock().SetLocal(Christmas);
        ASSERT_TRUE(TapToSave(button));
        ASSERT_TRUE(TapToSave(button));
        const auto files = Saved();
        // The clock stood still: each save took the next free name.
        const fs::path first = h.PicturesDir() / "Runway Duel 2026-12-25 14.03.07.png";
        const fs::path third = h.PicturesDir() / "Runway Duel 2026-12-25 14.03.07 (3).png";
        ASSERT_EQ(files, (std::vector<fs::path>{h.PicturesDir() / "Runway Duel 2026-12-25 14.03.07 (2).png", third,
                                                first}));
        Picture atPreview(first), atResults(third);
        ASSERT_TRUE(atPreview.Ok() && atResults.Ok());
        for (const engine::Vec2 at : {Backdrop, PartCentre("Top"), PartCentre("Shoes"), engine::Vec2{0, -200}})
            EXPECT_EQ(atResults.At(at), atPreview.At(at)) << at.x << ", " << at.y;
        EXPECT_FALSE(h.Get<game::ResultPopup>(ResultPath())->Paid()) << "saving pays nothing";
        for (const auto& f : files) fs::remove(f);
    }
}

TEST_F(SaveLook, AFolderThatCannotBeWrittenSaysSoAndSavesNothing) {
    std::ofstream(h.PicturesDir()) << "a file where the folder should be";
    EnterGamePlay();
    Script(DressedLook);
    Script("preview");
    ASSERT_TRUE(TapToSave(PreviewSave));
    EXPECT_TRUE(fs::is_regular_file(h.PicturesDir()));
    const std::string text = ToastText();
    EXPECT_EQ(text.rfind("Your look was not saved: ", 0), 0u) << text;
    EXPECT_NE(text.find(h.PicturesDir().string()), std::string::npos) << text;
    EXPECT_TRUE(h.log.Contains("Look not saved: "));
    // The message goes by itself.
    h.Advance(look::LookToastScript::FadeInTime + look::LookToastScript::ShowTime +
              look::LookToastScript::FadeOutTime + 0.1);
    EXPECT_FALSE(Shown(ToastCard));
    fs::remove(h.PicturesDir());
}
