/*
 * Asks the ad manager's banner to show on Start, and does nothing without a manager or banner.
 */
#include "game/ads/BannerShowScript.h"

#include "game/ads/ADManager.h"
#include "game/ads/BannerAD.h"

namespace game {

void BannerShowScript::Start() {
    if (ADManager* manager = ADManager::Instance)
        if (manager->bannerAD) manager->bannerAD->ShowBanner(true);
}

} // namespace game
