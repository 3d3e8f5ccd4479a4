#include "game/scenes/GamePlayScene.h"

#include "engine/ui/Button.h"
#include "game/economy/CurrencyHeaderBuilder.h"
#include "game/match/MatchAreaBuilder.h"
#include "game/shell/ShellServicesBuilder.h"
#include "game/scenes/MatchLinks.h"
#include "game/scenes/SceneFrame.h"
#include "game/tutorials/TutorialPanelsBuilder.h"
#include "game/ui/BackButtonScript.h"
#include "game/ui/UiArt.h"
#include "game/ui/Widgets.h"
#include "game/wardrobe/Catalogue.h"
#include "game/wardrobe/WardrobeAreaBuilder.h"
#include "game/wardrobe/look_snapshot/LookSnapshotScript.h"
#include "game/wardrobe/makeup/MakeupAreaBuilder.h"
#include "game/wardrobe/makeup/MakeUpBackButtonScript.h"
#include "game/wardrobe/makeup/MakeupButtonScript.h"
#include "game/wardrobe/rig/CharacterBuilder.h"
#include "game/wardrobe/rig/StageBuilder.h"

namespace game::scenes {

namespace {
using engine::Vec2;
// Top left, just below the header.
constexpr Vec2 BackButtonPosition{-450, 680};
// Tap targets are at least 144 units (48 dp) on each side.
constexpr Vec2 BackButtonSize{150, 150};
// Where the popup frame puts the confirm sheet's button once it is open.
constexpr const char* ConfirmButtonPath = "PopupCanvas/BgPanel/ConfirmPopup/InnerPanel/ConfirmButton";
} // namespace

void BuildGamePlayScene(engine::Scene& scene, engine::Engine& engine) {
    engine::Node& root = scene.Root();
    BuildShellServices(root, engine);
    root.CreateChild("MatchLinks")->AddComponent<MatchLinks>();

    // The stage and the character are world sprites under every canvas.
    engine::Node* stageNode = BuildStage(&root);
    CharacterOptions player;
    player.position = stage::DefaultPosition;
    player.scale = stage::CharacterScale;
    engine::Node* character = BuildCharacter(&root, player);
    AddCharacterMover(&root, character);
    // The rival, the tally and the judging flow.
    BuildMatchArea(root);

    engine::Node* canvas = widgets::AddCanvas(root, "Canvas", MainCanvasOrder);
    engine::Node* back =
        widgets::AddIconButton(*canvas, "BackButton", art::BackButton, BackButtonPosition, BackButtonSize)->GetNode();
    back->AddComponent<BackButtonScript>();
    widgets::AnchorTopLeft(*back);

    Catalogue& catalogue = Catalogue::Instance();
    WardrobeAreaSettings wardrobe;
    wardrobe.containers = catalogue.Modes();  // a copy: the match's ad unlocks live on it
    wardrobe.backButton = back;
    WardrobeAreaParts wardrobeParts;
    BuildWardrobeArea(canvas, wardrobe, &wardrobeParts);

    MakeupAreaSettings makeup;
    makeup.container = &catalogue.Makeup();
    MakeupAreaParts makeupParts;
    BuildMakeupArea(canvas, makeup, &makeupParts);
    MakeupButtonScript* makeupButton = BuildMakeupButton(wardrobeParts.makeupButtonPlace, {0, 0});

    engine::Node& overlay = BuildOverlayCanvas(root);
    BuildCurrencyHeader(overlay.Find("Header"), HeaderStoreLayer);
    BuildRewardFlyIn(&overlay);

    const tutorials::TutorialPanels tutorial = tutorials::BuildTutorialPanels(&root);
    tutorials::TutorialTargets targets;
    targets.categoryItemScroll = wardrobeParts.itemScroll;
    targets.categoryScroll = wardrobeParts.categoryScroll;
    targets.previewButton = wardrobeParts.previewButton;
    targets.makeupButton = makeupButton ? makeupButton->GetNode() : nullptr;
    targets.makeupItemScroll = makeupParts.itemScroll;
    targets.makeupCategoryScroll = makeupParts.categoryScroll;
    targets.makeupBackButton = makeupParts.backButton ? makeupParts.backButton->GetNode() : nullptr;
    // The confirm sheet is a popup made on demand, so it is looked up while the hint shows.
    targets.confirmButton = [&root] { return root.Find(ConfirmButtonPath); };
    tutorials::AimTutorialPanels(tutorial, targets);

    BuildWallet(root);
    BuildPopupFrame(root);
    look_snapshot::BuildLookSnapshot(root, stageNode, character, stage::DefaultPosition);
}

} // namespace game::scenes
