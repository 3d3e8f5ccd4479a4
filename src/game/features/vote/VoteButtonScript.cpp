/*
 * Holds one vote option's id, icon and callback; a click passes the id and this button's node to
 * the callback and then plays the button sound.
 */
#include "game/features/vote/VoteButtonScript.h"

#include "engine/ui/Button.h"
#include "game/ui/SoundSlots.h"

namespace game {

void VoteButtonScript::Awake() {
    if (auto* button = GetComponent<engine::Button>()) m_click = button->AddListener([this] { VoteFunction(); });
}

void VoteButtonScript::SetData(int32_t id, std::string icon, std::function<void(int32_t, engine::Node*)> votecallback) {
    ID = id;
    if (Icon) Icon->sprite = std::move(icon);
    VoteCallBack = std::move(votecallback);
}

void VoteButtonScript::VoteFunction() {
    // Calling an empty std::function throws, so a click before SetData just plays the sound.
    if (VoteCallBack) VoteCallBack(ID, GetNode());
    slots::PlayButtonSound();
}

} // namespace game
