/*
 * Runs the player's name and avatar: gives a fresh install a name, shows the saved choices and
 * stores new ones. A choice in the grid reaches AvatorScript::SelectImageFunction, which moves the
 * ring, saves the id and raises SetAvator, and that updates each enabled MainAvatorSetScript. A
 * typed name goes from the input field through player_name::Clean to the save and the card.
 * AvatorScript's Awake must run before its Start, which marks the avatar that Awake put in
 * SelectImage.
 */
#include "game/shell/profile/ProfileScripts.h"

#include "engine/core/Engine.h"
#include "engine/services/Random.h"
#include "engine/tween/TweenManager.h"
#include "game/shell/profile/PlayerName.h"
#include "game/ui/SoundSlots.h"

namespace game {

void PlayerNameScript::Start() {
    const std::string saved = GetPlayerName();
    if (saved.empty() || saved == "0") SetPlayerName(player_name::Generated(GetEngine().GetRandom().Range(1000, 9999)));
}

void AvatorButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) m_click = button->AddListener([this] { ButtonClick(); });
}

void MainAvatorSetScript::OnEnable() {
    m_answer = AvatorScript::SetAvator.Connect([this](int id) { SetNewAvator(id); });
}

void MainAvatorSetScript::OnDisable() {
    m_answer.Release();
}

void MainAvatorSetScript::Start() {
    // The signal tells only of new choices, so the first picture comes from the save.
    SetNewAvator(AvatorScript::GetPlayerAvatorIcon());
}

void MainAvatorSetScript::SetNewAvator(int avatorid) {
    if (AvatorImage && PlayerIcon) AvatorImage->sprite = PlayerIcon->GetPlayerIcon(avatorid);
}

void AvatorScript::Awake() {
    if (SaveButton) SaveButton->interactable = false;
    Instance = this;
    // A saved 15 with 12 avatars becomes 0, so Start still finds one to mark.
    SelectImage = PlayerIcon ? PlayerIcon->ValidId(GetPlayerAvatorIcon()) : 0;
    if (PlayerDataObject) PlayerDataObject->SetActive(false);
    if (NameSetObject) NameSetObject->SetActive(false);
}

void AvatorScript::OnDestroy() {
    // A newer instance may already have taken the pointer; only the one it points to clears it.
    if (Instance == this) Instance = nullptr;
}

void AvatorScript::Start() {
    if (PanelNameText) PanelNameText->text = PlayerNameScript::GetPlayerName();
    if (!PlayerIcon || !avatorButton || !AvatorParent) return;
    for (int id = 0; id < PlayerIcon->GetTotalLength(); ++id) {
        engine::Node* node = avatorButton(*AvatorParent);
        auto* button = node ? node->GetComponent<AvatorButton>() : nullptr;
        if (!button) continue;
        button->ID = id;
        if (button->Icon) button->Icon->sprite = PlayerIcon->GetPlayerIcon(id);
        button->SelectImageCallBack = [this](int chosen) { SelectImageFunction(chosen); };
        tempAvtarButton.push_back(button);
        const bool selected = id == SelectImage;
        if (button->SelectedImage) button->SelectedImage->SetActive(selected);
        if (selected) {
            PreviousImage = id;
            if (PanelAvatorImage) PanelAvatorImage->sprite = PlayerIcon->GetPlayerIcon(id);
        }
    }
}

void AvatorScript::SelectImageFunction(int ID) {
    if (ID < 0 || ID >= int(tempAvtarButton.size())) return;
    // The old ring goes off before the new one comes on, so choosing the same avatar again leaves
    // it lit.
    if (PreviousImage >= 0 && PreviousImage < int(tempAvtarButton.size()) &&
        tempAvtarButton[size_t(PreviousImage)]->SelectedImage)
        tempAvtarButton[size_t(PreviousImage)]->SelectedImage->SetActive(false);
    PreviousImage = ID;
    if (tempAvtarButton[size_t(ID)]->SelectedImage) tempAvtarButton[size_t(ID)]->SelectedImage->SetActive(true);
    SetPlayerAvatorIcon(ID);
    if (PanelAvatorImage) PanelAvatorImage->sprite = PlayerIcon->GetPlayerIcon(ID);
    // Raised after the save, so a listener that reads the saved id gets the new one.
    SetAvator(ID);
}

void AvatorScript::Appear(engine::Node* panel) {
    if (!panel) return;
    // Scaled to zero before activation, or the panel could show at its full size before the tween
    // starts.
    panel->SetLocalScale({0, 0, 0});
    panel->SetActive(true);
    GetEngine().Tweens().Scale(*panel, engine::Vec3::One(), PanelTime).SetEase(engine::Ease::OutBack);
}

void AvatorScript::Disappear(engine::Node* panel) {
    // Each of the two public Appear methods also closes the other panel, which may well be hidden
    // already; there is then nothing to animate.
    if (!panel || !panel->ActiveSelf()) return;
    // The node may be destroyed before the tween completes; the Ref lets the callback notice that.
    engine::Ref<engine::Node> target(panel);
    GetEngine()
        .Tweens()
        .Scale(*panel, {0, 0, 0}, PanelTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([target] {
            if (engine::Node* n = target.Get()) n->SetActive(false);
        });
}

void AvatorScript::PlayerDataObjectAppear() {
    Appear(PlayerDataObject);
    PlayerNameObjectDisappear();
    slots::PlayButtonSound();
}

void AvatorScript::PlayerNameObjectAppear() {
    if (inputfield) inputfield->SetTextWithoutNotify(PlayerNameScript::GetPlayerName());
    if (SaveButton) SaveButton->interactable = false;
    Appear(NameSetObject);
    PlayerDataObjectDisappear();
    slots::PlayButtonSound();
}

void AvatorScript::PlayerDataObjectDisappear() {
    Disappear(PlayerDataObject);
}

void AvatorScript::PlayerNameObjectDisappear() {
    Disappear(NameSetObject);
}

// Three typed spaces clean to "", so Save is disabled for them.
void AvatorScript::InputFieldFunction() {
    // Only a name that stays a name once cleaned can be saved.
    if (SaveButton && inputfield) SaveButton->interactable = !player_name::Clean(inputfield->text).empty();
}

void AvatorScript::PlayerNameSave() {
    if (!inputfield) return;
    const std::string name = player_name::Clean(inputfield->text);
    if (name.empty()) return;
    PlayerNameScript::SetPlayerName(name);
    // Shows what was really stored: "  abc  " comes back as "abc". The panel stays open, and Save
    // waits for the next edit.
    inputfield->SetTextWithoutNotify(name);
    if (PanelNameText) PanelNameText->text = name;
    if (SaveButton) SaveButton->interactable = false;
}

} // namespace game
