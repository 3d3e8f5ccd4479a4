// The player's profile through the real main menu: the generated first name, the avatar
// grid and every avatar image following the choice, the two panels, and names as people
// type and paste them.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/persistence/SaveEncoding.h"
#include "game/shell/profile/PlayerIconData.h"
#include "game/shell/profile/PlayerName.h"
#include "game/shell/profile/ProfileScripts.h"
#include "support/Harness.h"

#include <filesystem>
#include <regex>

using game::AvatorScript;
using runway::testing::Harness;

namespace {

// The trailing slash lets child names be appended directly. Tests that need the panel node itself
// cut that slash off with substr.
const std::string Card = "Canvas/OtherButtons/Profile/";
const std::string Grid = "Canvas/OtherButtons/PlayerDataObject/";
const std::string NamePanel = "Canvas/OtherButtons/NameSetObject/";

// Gives each test its own session, standing in the main menu with the level-start popup already
// closed.
struct Profile : ::testing::Test {
    Harness h;
    void SetUp() override { Start(); }
    // Kept apart from SetUp so that a test can change the saved state and load the menu again. A
    // failed ASSERT here returns from Start only, not from the test that called it.
    void Start() {
        ASSERT_TRUE(h.Load("MainMenu"));
        h.Advance(1.0);
        ASSERT_TRUE(h.DismissLevelStart()) << h.lastError;
    }
    // A missing node counts as inactive, so a false result alone does not prove that the path
    // exists.
    bool Active(const std::string& path) {
        engine::Node* n = h.Find(path);
        return n && n->ActiveInHierarchy();
    }
    std::string Sprite(const std::string& path) { return h.Get<engine::Image>(path)->sprite; }
    // Focuses the name field, clears it and types `text` (as one paste).
    void Type(const std::string& text) {
        ASSERT_TRUE(h.Tap(NamePanel + "NameField")) << h.lastError;
        auto* field = h.Get<engine::InputField>(NamePanel + "NameField");
        // Forty backspaces outnumber the longest name kept here, 16 characters. The field is
        // checked to be empty afterwards, so a leftover cannot mix with the new text.
        for (size_t i = 0; i < 40; ++i) h.Engine().GetInput().FeedBackspace();
        h.Step(1);
        ASSERT_EQ(field->text, "");
        h.Engine().GetInput().FeedText(text);
        h.Step(1);
    }
};

// Even seeds start with an empty saved name and multiples of three with an encoded "0"; on seed 6
// the second write wins. The other seeds, such as 1 and 5, start with nothing saved.
TEST(FirstName, AFreshInstallGetsPlayerAndANumberFrom1000To9998AndAZeroIsReplacedToo) {
    const std::regex form("PLAYER_([0-9]{4})");
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Harness h(seed);
        if (seed % 2 == 0) h.prefs().SetString("PlayerNameSaveString", "");
        if (seed % 3 == 0) h.prefs().SetString("PlayerNameSaveString", game::SaveEncoding::EncodeString("0"));
        ASSERT_TRUE(h.Load("MainMenu"));
        h.Step(2);
        const std::string name = game::PlayerNameScript::GetPlayerName();
        std::smatch m;
        // The pattern admits any four digits, so the range needs its own two checks below.
        ASSERT_TRUE(std::regex_match(name, m, form)) << name;
        const int number = std::stoi(m[1]);
        EXPECT_GE(number, 1000);
        EXPECT_LE(number, 9998);
    }
}

TEST_F(Profile, ChoosingAnAvatarMovesTheMarkSavesItAndEveryAvatarImageFollowsAtOnce) {
    ASSERT_TRUE(h.Tap(Card + "Avatar")) << h.lastError;
    h.Advance(0.5);
    ASSERT_TRUE(Active(Grid + "Avatars/Avatar2/Selected") || Active(Grid + "Avatars/Avatar0/Selected"));
    // Choosing 2 first and then 5 makes the mark leave a known cell, whichever avatar was selected
    // at the start.
    ASSERT_TRUE(h.Tap(Grid + "Avatars/Avatar2")) << h.lastError;
    ASSERT_TRUE(h.Tap(Grid + "Avatars/Avatar5")) << h.lastError;
    EXPECT_FALSE(Active(Grid + "Avatars/Avatar2/Selected"));
    EXPECT_TRUE(Active(Grid + "Avatars/Avatar5/Selected"));
    EXPECT_EQ(AvatorScript::GetPlayerAvatorIcon(), 5);
    const std::string five = game::PlayerIconData::Shipped().GetPlayerIcon(5);
    // There is no Advance after the tap, so an image that only caught up during a later wait would
    // fail here.
    EXPECT_EQ(Sprite(Grid + "Chosen"), five);
    EXPECT_EQ(Sprite(Card + "Avatar"), five);
    // After a restart the card and the grid start from the saved choice.
    ASSERT_TRUE(h.Load("MainMenu"));
    h.Advance(0.5);
    EXPECT_EQ(Sprite(Card + "Avatar"), five);
    // The grid may be closed after a load. Its mark then counts as inactive too, so the closed
    // grid is accepted as the alternative.
    EXPECT_TRUE(Active(Grid + "Avatars/Avatar5/Selected") || !Active(Grid + "Avatars"));
    EXPECT_EQ(h.Get<AvatorScript>(Card.substr(0, Card.size() - 1))->PreviousImage, 5);
}

TEST_F(Profile, ASavedAvatarOutsideTheListShowsTheFirstOne) {
    // SetUp has already loaded the menu once, so the bad index takes effect only through the
    // second Start.
    AvatorScript::SetPlayerAvatorIcon(99);
    Start();
    EXPECT_EQ(Sprite(Card + "Avatar"), game::PlayerIconData::Shipped().GetPlayerIcon(0));
}

// Checks both directions: the name panel replaces the avatar panel, and the profile tab swaps them
// back. Each half-second wait gives the panels time to finish before their state is read.
TEST_F(Profile, OpeningTheNamePanelShrinksTheAvatarPanelAway) {
    ASSERT_TRUE(h.Tap(Card + "Avatar"));
    h.Advance(0.5);
    EXPECT_TRUE(Active(Grid.substr(0, Grid.size() - 1)));
    ASSERT_TRUE(h.Tap(Grid + "NameButton")) << h.lastError;
    h.Advance(0.5);
    EXPECT_FALSE(Active(Grid.substr(0, Grid.size() - 1)));
    EXPECT_TRUE(Active(NamePanel.substr(0, NamePanel.size() - 1)));
    ASSERT_TRUE(h.Tap("OverlayCanvas/BottomBar/ProfileTab")) << h.lastError;
    h.Advance(0.5);
    EXPECT_TRUE(Active(Grid.substr(0, Grid.size() - 1)));
    EXPECT_FALSE(Active(NamePanel.substr(0, NamePanel.size() - 1)));
}

struct NameCase {
    // Becomes the test's name suffix, so it has to be unique and free of spaces and punctuation.
    const char* label;
    std::string typed;
    std::string saved; // "" when the save button stays off
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from Profile.
class TypedNames : public Profile, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TypedNames, AreCleanedBeforeTheyAreSavedAndShown) {
    const std::string before = game::PlayerNameScript::GetPlayerName();
    ASSERT_TRUE(h.Tap(Card + "EditName"));
    h.Advance(0.5);
    Type(GetParam().typed);
    auto* save = h.Get<engine::Button>(NamePanel + "SaveButton");
    EXPECT_EQ(save->interactable, !GetParam().saved.empty());
    // The result of the tap is ignored because the button is off for rejected names. What matters
    // is that the old name then survives.
    h.Tap(NamePanel + "SaveButton");
    const std::string expected = GetParam().saved.empty() ? before : GetParam().saved;
    EXPECT_EQ(game::PlayerNameScript::GetPlayerName(), expected);
    EXPECT_EQ(h.Get<engine::Text>(Card + "Name")->text, expected);
    // Holds in both cases: the button goes off again after a save and was never on for a rejected
    // name.
    EXPECT_FALSE(save->interactable);
}

// "Long" goes from 200 characters to 16, while "Controls" loses three characters from inside and
// at the end of the word. The last literal is split because the "e" of "evil" is a hex digit and
// would otherwise join the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedNames,
    ::testing::Values(NameCase{"Empty", "", ""}, NameCase{"SpacesOnly", "     ", ""},
                      NameCase{"Plain", "Mila", "Mila"}, NameCase{"Trimmed", "  Mila Rose  ", "Mila Rose"},
                      NameCase{"Long", std::string(200, 'a'), std::string(16, 'a')},
                      NameCase{"Controls", "An\tn\x01ie\x7f", "Annie"},
                      NameCase{"RightToLeft", "\xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9", "\xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9"},
                      NameCase{"Emoji", "Zoe \xf0\x9f\x8c\xb8", "Zoe \xf0\x9f\x8c\xb8"},
                      NameCase{"BidiOverride", "\xe2\x80\xae" "evil", "evil"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PlayerNameClean, MendsWhatAFieldCannotStop) {
    using game::player_name::Clean;
    // The literals are split before "cd" because a hex escape takes in every hex digit that
    // follows it.
    EXPECT_EQ(Clean("ab\xff" "cd"), "ab\xef\xbf\xbd" "cd");           // a stray byte becomes U+FFFD
    // Each of the two bad bytes gets its own replacement character; the pair is not merged into
    // one.
    EXPECT_EQ(Clean("\xc0\xaf"), "\xef\xbf\xbd\xef\xbf\xbd");          // an overlong slash
    EXPECT_EQ(Clean("\xe3\x80\x80Kai\xe3\x80\x80"), "Kai");            // ideographic spaces trimmed
    EXPECT_EQ(Clean("first line\nsecond"), "first linesecond");
    // The input has 18 characters. Cutting it to 16 leaves fifteen x and a space, so the end must
    // be trimmed after the cut as well.
    EXPECT_EQ(Clean(std::string(15, 'x') + " yz"), std::string(15, 'x')); // a cut leaves no end space
    EXPECT_EQ(Clean("\xe2\x80\xa8"), "");
}

TEST(PlayerIcons, TheShippedAvatarsExistAsArt) {
    const auto& icons = game::PlayerIconData::Shipped();
    // Stops here on a short list, since an empty one would let the loop below pass without
    // checking a file.
    ASSERT_GE(icons.GetTotalLength(), 12);
    for (const auto& name : icons.PlayerIcon)
        EXPECT_TRUE(std::filesystem::exists(std::string(RUNWAY_SOURCE_DIR) + "/assets/art/" + name + ".svg")) << name;
}

} // namespace
