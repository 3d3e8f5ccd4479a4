#include "platform/sdl2/ArtRasterCheck.h"

#include "platform/sdl2/PlatformLog.h"
#include "platform/sdl2/SdlSpriteCache.h"
#include "platform/sdl2/SdlSurfaceTarget.h"

#include <algorithm>
#include <expat.h>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace platform {

namespace {

// The rasteriser draws what it can of a cut-off or ill-formed file and says nothing, so the
// art is read as XML first: a document that is not well formed is broken art even when a
// part of it shows. "" when well formed, else the reader's reason and line.
std::string XmlFault(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return ""; // a missing or unreadable file is the sprite cache's to name
    std::ostringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                        &XML_ParserFree);
    if (!parser) return "no XML reader";
    if (XML_Parse(parser.get(), svg.data(), int(std::min<size_t>(svg.size(), INT32_MAX)), XML_TRUE) ==
        XML_STATUS_OK)
        return "";
    return std::string("not well-formed XML (") + XML_ErrorString(XML_GetErrorCode(parser.get())) +
           " at line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ")";
}

} // namespace

std::vector<std::string> CheckArtRasterises(const std::string& assetsDir,
                                            const std::vector<std::string>& sprites) {
    std::vector<std::string> faults;
    SdlSurfaceTarget target(16, 16); // the renderer the rasters are made for; nothing is drawn
    if (!target.Ok()) return {std::string("no software renderer to rasterise the art: ") + SDL_GetError()};
    PlatformLog log;
    log.SetSink([&faults](PlatformLog::Level level, const std::string& text) {
        if (level == PlatformLog::Level::Error) faults.push_back(text);
    });
    SdlSpriteCache cache(target.Renderer(), assetsDir, log);
    cache.pixelExact = true;
    cache.immediate = true;
    std::set<std::string> seen;
    for (const std::string& sprite : sprites) {
        if (sprite.empty() || !seen.insert(sprite).second) continue;
        const std::string file = cache.FileOf(sprite);
        if (std::string xml = file.ends_with(".svg") ? XmlFault(file) : ""; !xml.empty()) {
            faults.push_back("art \"" + sprite + "\": cannot read " + file + ": " + xml);
            continue;
        }
        const engine::Vec2 size = cache.NaturalSize(sprite); // a fault here is logged by the cache
        const software::PixelImage* image = nullptr;
        if (size.x > 0 && size.y > 0 && cache.Get(sprite, size, nullptr, &image) && image &&
            std::none_of(image->pixels.begin(), image->pixels.end(),
                         [](uint32_t p) { return (p >> 24) != 0; }))
            faults.push_back("art \"" + sprite + "\" (" + file +
                             "): draws nothing (every pixel is transparent)");
        // One raster at a time: the cache would otherwise keep every texture to the end.
        cache.Clear();
    }
    return faults;
}

} // namespace platform
