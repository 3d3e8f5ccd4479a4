#pragma once
#include "engine/render/PictureWriter.h"
#include "platform/sdl2/PlatformLog.h"

#include <filesystem>
#include <string>

namespace platform {

// Saves pictures with SDL's software renderer: each save draws the list on a surface of
// its own (no window, no display needed, the same pixels on every machine), with the
// art rasterised for that size, and SDL_image writes the PNG. Text commands draw nothing
// (no fonts are opened for pictures).
//
// The folder is made when missing. The file is created exclusively ("wbx"), so a
// picture saved at the same second by another run is never overwritten; a failed or
// short write removes what it wrote and says why.
class SdlPictureWriter final : public engine::IPictureWriter {
public:
    SdlPictureWriter(std::string assetsDir, std::filesystem::path folder);

    engine::PictureSaveResult SavePng(const engine::DrawList& list, int width, int height,
                                      const std::string& baseName) override;

    const std::filesystem::path& Folder() const { return m_folder; }
    // Broken or missing art is told here (stderr unless a sink is set).
    PlatformLog& Log() { return m_log; }

    // The largest side of a picture, in pixels.
    static constexpr int MaxSide = 8192;
    // Names tried before giving up: "name.png", "name (2).png" ... "name (99).png".
    static constexpr int MaxTries = 99;

private:
    std::string m_assetsDir;
    std::filesystem::path m_folder;
    PlatformLog m_log;
};

} // namespace platform
