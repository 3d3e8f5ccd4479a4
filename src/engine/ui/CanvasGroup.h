#pragma once
#include "engine/core/Component.h"

namespace engine {

// Settings for a whole subtree of an interface. Each group multiplies into the ones
// above it unless `ignoreParentGroups`: alpha multiplies, interactable and
// blocksRaycasts are and-ed. The group's own node is part of its subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;            // 0..1, multiplies every graphic below
    bool interactable = true;   // false: buttons and input fields below ignore clicks
    bool blocksRaycasts = true; // false: the pointer passes through every graphic below
    bool ignoreParentGroups = false;
};

} // namespace engine
