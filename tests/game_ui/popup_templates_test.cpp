// No button of the game can open a popup that is not there: every path the popup
// controller opens has a template, and each builds a popup.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupPaths.h"
#include "support/Harness.h"

TEST(PopupTemplates, EveryPathThePopupControllerOpensBuildsAPopup) {
    runway::testing::Harness h;
    auto& resources = h.Engine().GetResources();
    for (const char* path : game::popup_paths::All) {
        SCOPED_TRACE(path);
        const engine::Template* asset = resources.Load(path);
        ASSERT_NE(asset, nullptr) << "no template: the button that opens it would leave a dimmed screen";
        std::unique_ptr<engine::Node> root = asset->builder(h.Engine());
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->GetComponent<game::Popup>(), nullptr) << "the template's root is not a popup";
        // Its resource path is "Popups/" and the popup's class name, the root's name.
        EXPECT_EQ(std::string("Popups/") + root->Name(), path);
    }
}
