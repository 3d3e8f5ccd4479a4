/*
 * Compares the view's dragging state with that of the frame before, so a long drag reports once,
 * when it starts.
 */
#include "game/tutorials/TutorialScrollCompleteScript.h"

#include "engine/ui/ScrollView.h"

namespace game {

void TutorialScrollCompleteScript::Update() {
    engine::ScrollView* view = ScrollView.Get();
    const bool dragging = view && view->IsActiveAndEnabled() && view->IsDragging();
    if (dragging && !m_wasDragging && OnPlayerScroll) OnPlayerScroll();
    m_wasDragging = dragging;
}

} // namespace game
