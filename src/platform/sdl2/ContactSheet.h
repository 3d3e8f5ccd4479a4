#pragma once
#include "platform/sdl2/PlatformLog.h"

#include <string>
#include <vector>

namespace platform {

// One picture of a contact sheet and the name written under it.
struct ContactSheetEntry {
    std::string path;
    std::string label;
};

struct ContactSheetLayout {
    int thumbWidth = 135;  // each picture is scaled to this width, its shape kept
    int columns = 0;       // 0: as many as make the sheet about square
    int gap = 16;          // between cells and around the sheet, in pixels
    int labelSize = 18;    // the names' font size in pixels
};

// Draws every picture as a thumbnail (box-filtered, so fine art stays legible) in a grid
// on a light background with its label under it, and writes the sheet as a PNG. The
// thumbnails share the first picture's shape; a picture of another shape is fitted into
// that cell. False with `error` naming the picture or the output that failed.
bool WriteContactSheet(const std::vector<ContactSheetEntry>& entries, const std::string& outPath,
                       const std::string& assetsDir, const ContactSheetLayout& layout, PlatformLog& log,
                       std::string* error = nullptr);

} // namespace platform
