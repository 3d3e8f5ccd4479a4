/*
 * Builds the confirm sheet and the notice as node trees and registers them with the other match
 * popups under their resource paths. Each builder makes a full-screen root, adds the popup
 * component to it, lays out the widgets, then hands the component the nodes it works with and
 * connects the buttons to its methods. The caller receives the root and with it the whole tree.
 */
#include "engine/ui/Button.h"
#include "game/match/popups/ConfirmPopup.h"
#include "game/match/popups/MatchPopupTemplates.h"
#include "game/match/popups/NoticePopup.h"
#include "game/ui/PopupPaths.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"

namespace game {

namespace {
using engine::Vec2;
namespace colors = art::colors;
constexpr Vec2 FullScreen{engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
constexpr float CloseSide = 144; // the smallest comfortable tap target

// --- the confirm sheet ---
constexpr Vec2 SheetSize{1000, 420};
// Sits left of centre to make room for the close button: the label spans x from -392 to 348 and
// the button, 144 wide around 425, starts at 353.
constexpr Vec2 QuestionPosition{-22, 115};
constexpr Vec2 QuestionSize{740, 90};
constexpr Vec2 HintPosition{0, 30};
constexpr Vec2 HintSize{800, 100};
// At 150 high the button spans y from -185 to -35, which keeps it inside the sheet's lower edge at
// -210 and below the hint, whose box ends at -20.
constexpr Vec2 ConfirmButtonPosition{0, -110};
constexpr Vec2 ConfirmButtonSize{420, 150};
constexpr Vec2 SheetClosePosition{425, 145};

// --- the notice ---
constexpr widgets::PopupPanelLayout NoticePanel{.position = {0, 40},
                                                .size = {860, 820},
                                                .panelPosition = {0, -30},
                                                .panelSize = {800, 660},
                                                .ribbonPosition = {0, 300},
                                                .ribbonSize = {860, 180},
                                                .titlePosition = {0, 310},
                                                .titleSize = {540, 90},
                                                .titleFontSize = 56};
constexpr Vec2 NoticeIconPosition{0, 150};
// At 170 high the text spans y from -90 to 80, clear of the buttons, whose tops are at -140.
constexpr Vec2 NoticeBodyPosition{0, -5};
constexpr Vec2 NoticeBodySize{680, 170};
// Two buttons of this width, centred at -185 and 185, span -345 to -25 and 25 to 345: a gap of 50
// between them and 55 to each side of the 800 wide panel.
constexpr Vec2 NoticeButtonSize{320, 150};
// Two buttons show at a time: OK or Makeup on the left, Submit on the right.
constexpr Vec2 NoticeLeftButton{-185, -215};
constexpr Vec2 NoticeRightButton{185, -215};
} // namespace

// The engine argument is unused; it is there because the match popup templates share one signature
// for registration.
std::unique_ptr<engine::Node> BuildConfirmPopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("ConfirmPopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<ConfirmPopup>();

    // Starts at the hidden stop, so the first PanelAnimate has the full way to slide, from -1250
    // up to -700.
    engine::Node* sheet = widgets::AddRect(*root, "InnerPanel", {0, match_layout::ConfirmHiddenY}, SheetSize);
    // It slides up from the bottom edge, so both of its stops keep to that edge: hidden
    // stays just below the screen and shown just above the bars on every screen.
    widgets::AnchorBottom(*sheet);
    widgets::AddSliced(*sheet, "Panel", art::Panel, {0, 0}, SheetSize, 0.6f);
    widgets::LabelStyle question;
    question.fontSize = 56;
    widgets::AddLabel(*sheet, "Question", "Ready for the runway?", QuestionPosition, QuestionSize, question);
    widgets::LabelStyle hint;
    hint.fontSize = 38;
    hint.bold = false;
    hint.color = colors::InkSoft;
    widgets::AddLabel(*sheet, "Hint", "Your look goes to the judges as it is.", HintPosition, HintSize, hint);
    engine::Button* confirm = widgets::AddTextButton(*sheet, "ConfirmButton", art::ButtonPink,
                                                     ConfirmButtonPosition, ConfirmButtonSize, "Confirm");
    engine::Button* close =
        widgets::AddIconButton(*sheet, "CloseButton", art::CloseButton, SheetClosePosition, {CloseSide, CloseSide});

    popup->InnerPanel = sheet;
    // Must be the height the sheet was built at above: CloseFunction slides back to this value,
    // and the popup closes when that slide completes.
    popup->DefaultPosition = match_layout::ConfirmHiddenY;
    popup->MovePosition = match_layout::ConfirmShownY;
    // The lambdas hold a plain pointer to the popup, so the connections are handed to the popup
    // itself and must not outlive it.
    popup->KeepListener(confirm->AddListener([popup] { popup->ConfirmFunction(); }));
    // Closing here runs the back action; after a confirmation the same method skips it, because
    // ConfirmFunction clears AgainCallBackCheck first.
    popup->KeepListener(close->AddListener([popup] { popup->CloseFunction(); }));
    return root;
}

std::unique_ptr<engine::Node> BuildNoticePopup(engine::Engine& /*engine*/) {
    auto root = engine::Node::Create("NoticePopup");
    root->size = FullScreen;
    widgets::StretchFull(*root);
    auto* popup = root->AddComponent<NoticePopup>();

    const widgets::PopupPanel panel = widgets::AddPopupPanel(*root, "InnerPanel", NoticePanel);
    engine::Node* inner = panel.node;
    // The icon is decoration and must not catch taps.
    widgets::AddImage(*inner, "Icon", art::AlertIcon, NoticeIconPosition)->raycastTarget = false;
    widgets::LabelStyle body;
    body.fontSize = 44;
    // Created without text; the popup reaches the label through DescriptionText.
    engine::Text* description =
        widgets::AddLabel(*inner, "Description", "", NoticeBodyPosition, NoticeBodySize, body);
    engine::Button* ok =
        widgets::AddTextButton(*inner, "OkButton", art::ButtonTeal, NoticeLeftButton, NoticeButtonSize, "OK");
    // Shares its place with the OK button, so only one of the two may be visible at a time.
    engine::Button* makeup = widgets::AddTextButton(*inner, "MakeupButton", art::ButtonPurple, NoticeLeftButton,
                                                    NoticeButtonSize, "Makeup");
    engine::Button* submit = widgets::AddTextButton(*inner, "SubmitButton", art::ButtonPink, NoticeRightButton,
                                                    NoticeButtonSize, "Submit");

    popup->InnerPanel = inner;
    popup->TitleText = panel.title;
    popup->DescriptionText = description;
    // The popup gets the buttons' nodes rather than the components, so a choice can be shown or
    // hidden as a whole.
    popup->OkButton = ok->GetNode();
    popup->SubmitButotn = submit->GetNode();
    popup->MakeupButton = makeup->GetNode();
    // The three buttons go through ChooseAndClose and differ only in the member function they
    // pass, which keeps the closing in one place.
    popup->KeepListener(ok->AddListener([popup] { popup->ChooseAndClose(&NoticePopup::OkFunction); }));
    popup->KeepListener(submit->AddListener([popup] { popup->ChooseAndClose(&NoticePopup::SubmitFunction); }));
    popup->KeepListener(makeup->AddListener([popup] { popup->ChooseAndClose(&NoticePopup::MakeUpFunction); }));
    // No close control: the look waits in its preview state, so every way out of the
    // notice must lead on (back to dressing, submission or makeup).
    return root;
}

// Passes the builder functions themselves, so no popup is built here. It has to run before a popup
// is requested by one of these paths.
void RegisterMatchPopups(engine::Engine& engine) {
    auto& resources = engine.GetResources();
    resources.Register(popup_paths::ConfirmPopup, BuildConfirmPopup);
    resources.Register(popup_paths::NoticePopup, BuildNoticePopup);
    resources.Register(popup_paths::SingleMatchPopup, BuildSingleMatchPopup);
    resources.Register(popup_paths::MatchPopup, BuildMatchPopup);
    resources.Register(popup_paths::WinPopup, BuildWinPopup);
    resources.Register(popup_paths::SingleWinPopup, BuildSingleWinPopup);
}

} // namespace game
