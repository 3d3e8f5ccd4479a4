#include "app/lib/GameSession.h"
#include "app/lib/gallery/GalleryScene.h"
#include "game/GameContent.h"

namespace runway {

void RegisterGameContent(engine::Engine& engine) {
    game::RegisterGame(engine);
    // The renderer's test bed, outside the game's flow (--scene gallery).
    RegisterGalleryScene(engine);
}

} // namespace runway
