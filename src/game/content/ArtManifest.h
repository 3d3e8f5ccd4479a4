#pragma once
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::content {

// The art's own record of the interface sprites (assets/art/manifest.json, written by the
// art generator): every sprite name under assets/art/ with its display size in layout
// units and, for 9-slice art, the insets that keep their size:
//   {"reference_resolution": [1080, 1920], "note": "...",
//    "sprites": {"ui/panel": {"size": [640, 640], "border": {"left": 90, "bottom": 96, ...}}}}
struct ArtManifestSprite {
    std::string name;
    engine::Vec2 size;
};

struct ArtManifest {
    bool ok = false;
    std::string error;                      // "art/manifest.json: sprites.ui/panel.size[0]: expected ..."
    std::vector<ArtManifestSprite> sprites; // in the file's order; filled only when ok
};

// Reads a manifest's text; `label` names it in messages. Never throws.
ArtManifest ReadArtManifestText(std::string_view text, const std::string& label);
ArtManifest ReadArtManifestFile(const std::string& path, const std::string& label);

} // namespace game::content
