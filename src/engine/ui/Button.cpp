/*
 * Runs click listeners and tints the target graphic from the button's state.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (IsInteractable()) onClick();
}

void Button::Awake() {
    // A target set before waking is kept.
    if (!m_target) m_target = GetComponent<Graphic>();
}

void Button::LateUpdate() {
    // Repeated each frame, so changes to the colours or to interactability show without a
    // notification.
    ApplyTint();
}

void Button::OnDisable() {
    m_pressed = false;
    // A disabled button component shows its target as it is.
    if (colorTint)
        if (Graphic* g = m_target.Get()) g->SetTint(Color::White());
}

void Button::ApplyTint() {
    if (!colorTint) return;
    Graphic* g = m_target.Get();
    if (!g) return;
    if (!IsInteractable())
        g->SetTint(disabledColor);
    else
        g->SetTint(m_pressed ? pressedColor : normalColor);
}

} // namespace engine
