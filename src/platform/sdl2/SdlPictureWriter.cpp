/*
 * Draws a list off screen with the software renderer and saves it as a numbered PNG. SavePng
 * checks its arguments and finishes the drawing before it creates a file, so a failed drawing
 * leaves nothing in the folder. CreateNew then claims a free name, and WritePng encodes into that
 * open file and closes it. Each step reports failure through an error string, which SavePng wraps
 * into the result.
 */
#include "platform/sdl2/SdlPictureWriter.h"

#include "platform/sdl2/SdlDrawListRenderer.h"
#include "platform/sdl2/SdlFonts.h"
#include "platform/sdl2/SdlSurfaceTarget.h"
#include "platform/sdl2/SdlTextMeasurer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace platform {

namespace {

// Surfaces must go back through SDL_FreeSurface, not delete.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

engine::PictureSaveResult Fail(std::string why) {
    return {false, "", std::move(why)};
}

// Draws the list and reads it back as an RGB surface; null with `error` set.
SurfacePtr Draw(const engine::DrawList& list, int width, int height, const std::string& assetsDir,
                PlatformLog& log, std::string& error) {
    SdlSurfaceTarget target(width, height);
    if (!target.Ok()) {
        error = std::string("no software renderer for a picture this size: ") + SDL_GetError();
        return nullptr;
    }
    SdlFonts fonts; // not opened: pictures carry no text
    SdlTextMeasurer measurer(fonts);
    {
        SdlDrawListRenderer drawer(target.Renderer(), assetsDir, fonts, measurer, log);
        drawer.Sprites().immediate = true;
        drawer.Draw(list);
    }
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) {
        error = std::string("out of memory for the picture: ") + SDL_GetError();
        return nullptr;
    }
    // A null rectangle reads the whole target. The format must match the one `shot` was created
    // with, and its pitch is passed because rows may be padded.
    if (SDL_RenderReadPixels(target.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        error = std::string("cannot read the picture back: ") + SDL_GetError();
        return nullptr;
    }
    // The picture is opaque: written without an alpha channel, whatever alpha the drawing left.
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) error = std::string("out of memory for the picture: ") + SDL_GetError();
    return rgb;
}

// Creates the first free name of `baseName` in `folder`, never opening a file that exists.
std::FILE* CreateNew(const std::filesystem::path& folder, const std::string& baseName, int maxTries,
                     std::filesystem::path& path, std::string& error) {
    for (int n = 1; n <= maxTries; ++n) {
        path = folder / engine::NumberedPictureName(baseName, n);
        errno = 0;
        // The x flag makes fopen fail when the file exists, so checking and creating are one step
        // and no other program can take the name in between.
        if (std::FILE* f = std::fopen(path.c_str(), "wbx")) return f;
        // Only a taken name is worth the next number; another error, such as a denied folder, ends
        // the search.
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return nullptr;
        }
    }
    error = "every name for the picture is taken";
    return nullptr;
}

// Writes `shot` as a PNG into `file` and closes it; false with `error` set.
bool WritePng(SDL_Surface* shot, std::FILE* file, std::string& error) {
    // SDL_FALSE leaves `file` ours to close, so that the results of the flush and close below can
    // be checked.
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_FALSE);
    bool ok = rw && IMG_SavePNG_RW(shot, rw, 0) == 0;
    if (!ok) error = rw ? IMG_GetError() : SDL_GetError();
    if (rw) SDL_RWclose(rw); // leaves the file open
    // What the buffers held still has to reach the disk: a full disk shows here.
    errno = 0;
    if (std::fflush(file) != 0 || std::ferror(file)) {
        // An error is recorded only if none came before, so the first cause is the one reported.
        if (ok) error = errno ? std::strerror(errno) : "the picture could not be written";
        ok = false;
    }
    errno = 0;
    // Reached whether or not the earlier steps worked, so `file` is closed on every path.
    if (std::fclose(file) != 0) {
        if (ok) error = errno ? std::strerror(errno) : "the picture could not be written";
        ok = false;
    }
    return ok;
}

} // namespace

SdlPictureWriter::SdlPictureWriter(std::string assetsDir, std::filesystem::path folder)
    : m_assetsDir(std::move(assetsDir)), m_folder(std::move(folder)) {}

engine::PictureSaveResult SdlPictureWriter::SavePng(const engine::DrawList& list, int width, int height,
                                                    const std::string& baseName) {
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        return Fail("a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is not drawn");
    if (m_folder.empty()) return Fail("there is no pictures folder");
    // The name becomes part of a path under m_folder, so 'a/b' and '.x' are refused. The empty
    // test must come first, as front() needs a character.
    if (baseName.empty() || baseName.find('/') != std::string::npos || baseName.front() == '.')
        return Fail("'" + baseName + "' is not a file name");
    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(m_folder, ec);
    if (ec) return Fail("cannot make " + m_folder.string() + ": " + ec.message());

    std::string error;
    SurfacePtr shot = Draw(list, width, height, m_assetsDir, m_log, error);
    if (!shot) return Fail(error);

    std::filesystem::path path;
    std::FILE* file = CreateNew(m_folder, baseName, MaxTries, path, error);
    if (!file) return Fail("cannot write in " + m_folder.string() + ": " + error);
    if (!WritePng(shot.get(), file, error)) {
        // Removes the partial picture; passing `ec` keeps a failed removal from throwing, and the
        // write's own error is returned.
        std::filesystem::remove(path, ec);
        return Fail("cannot write " + path.string() + ": " + error);
    }
    return {true, path.string(), ""};
}

} // namespace platform
