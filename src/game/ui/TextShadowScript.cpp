/*
 * Copies the source label's text and type settings onto the Text on this node; colour and position
 * stay as built.
 */
#include "game/ui/TextShadowScript.h"

namespace game {

void TextShadowScript::Follow() {
    auto* shadow = GetComponent<engine::Text>();
    if (!shadow || !source || !source->IsAlive()) return;
    const bool shown = source->IsActiveAndEnabled();
    // Emptying the text, not disabling the node, keeps Follow running to restore it later.
    shadow->text = shown ? source->text : std::string();
    shadow->fontSize = source->fontSize;
    shadow->bestFit = source->bestFit;
    shadow->minSize = source->minSize;
    shadow->maxSize = source->maxSize;
    shadow->wrap = source->wrap;
    shadow->bold = source->bold;
    shadow->alignment = source->alignment;
}

} // namespace game
