#pragma once
#include <string>
#include <vector>

namespace platform {

// Rasterises each named sprite of <assetsDir>/art once, at its own size, through the
// sprite cache the game draws with (SDL_image on the software renderer; no window, no
// display). Returns one message for each sprite that would not draw as authored, naming
// its file: missing, unreadable, not SVG, no size, refused by the rasteriser, or using
// features the rasteriser leaves out. Empty names are skipped; each name is checked once.
std::vector<std::string> CheckArtRasterises(const std::string& assetsDir,
                                            const std::vector<std::string>& sprites);

} // namespace platform
