/*
 * Tells a popup's listeners that it is closing while its node still exists.
 */
#include "game/ui/Popup.h"

namespace game {

void Popup::Close() {
    if (!IsAlive() || !GetNode() || !GetNode()->IsAlive()) return;
    onClose();
    GetNode()->Destroy();
}

} // namespace game
