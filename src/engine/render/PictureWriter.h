#pragma once
#include "engine/render/DrawList.h"

#include <string>

namespace engine {

// What a picture save came to. `path` is the file written (empty on failure); `error`
// says why it failed, in words fit for the player ("No space left on device").
struct PictureSaveResult {
    bool ok = false;
    std::string path;
    std::string error;
};

// Draws a draw list offscreen and keeps it as a PNG file in the user's pictures folder.
// The backend that has a renderer provides it; a run without one keeps the default,
// which refuses every save with a reason. Main thread; a save finishes before it returns.
class IPictureWriter {
public:
    virtual ~IPictureWriter() = default;

    // Draws `list` (layout space as on a screen of `width` x `height` pixels: origin at
    // the centre, y up, one uniform scale) into an opaque picture and writes it as
    // `baseName`.png in the folder, or `baseName` (2).png, (3) ... when the name is taken:
    // an existing file is never replaced, and a failed write leaves no file behind.
    virtual PictureSaveResult SavePng(const DrawList& list, int width, int height,
                                      const std::string& baseName) = 0;
};

// The writer of a run that cannot draw pictures.
class NoPictureWriter final : public IPictureWriter {
public:
    static constexpr const char* Reason = "this run has no renderer to draw pictures with";
    PictureSaveResult SavePng(const DrawList&, int, int, const std::string&) override {
        return {false, "", Reason};
    }
};

// The file name of the `n`-th try at `baseName` (n from 1): "name.png", "name (2).png" ...
inline std::string NumberedPictureName(const std::string& baseName, int n) {
    return n <= 1 ? baseName + ".png" : baseName + " (" + std::to_string(n) + ").png";
}

} // namespace engine
