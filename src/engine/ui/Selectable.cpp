/*
 * Walks from the element's own node towards the root, and the first enabled group that refuses or
 * ignores its parents settles the answer.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsAlive() || !IsActiveAndEnabled()) return false;
    for (const Node* n = GetNode(); n; n = n->Parent()) {
        const CanvasGroup* group = n->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->interactable) return false;
        // Stopping here means a refusing group farther up no longer counts.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

} // namespace engine
