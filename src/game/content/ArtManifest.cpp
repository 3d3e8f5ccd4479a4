/*
 * Reads the sprite manifest into a list of names and sizes, or into a single error message. Both
 * public functions only choose the source, text or file, and pass the parsed document to Read.
 * Read checks it field by field through one FieldReader, which keeps the first fault, and settles
 * ok and the sprite list at the end.
 */
#include "game/content/ArtManifest.h"

#include "game/content/ContentReader.h"

namespace game::content {

namespace {

// Layout units. The world map is the largest sprite (2160 x 5800); no device draws a
// texture side beyond 16384, so a larger size is a broken record, not new art.
constexpr double MaxSize = 16384;

ArtManifest Read(const ParseResult& parsed, const std::string& label) {
    ArtManifest result;
    if (!parsed.ok) {
        result.error = parsed.error;
        return result;
    }
    FieldReader r(label);
    const Json& root = parsed.value;
    if (r.ExpectObject(root, "", "an object {\"sprites\": {...}}")) {
        r.OnlyFields(root, "", {"reference_resolution", "note", "sprites"});
        // The resolution and the note are read only to check them; their values are not kept.
        r.Vec2(root, "", "reference_resolution", {}, false, 1, MaxSize);
        r.Text(root, "", "note");
    }
    const Json* sprites = r.Object(root, "", "sprites");
    // The null test on sprites guards the whole loop: with no sprites object, root.end() merely
    // gives the iterator a value that is never followed. The loop also stops after the entry that
    // caused the first fault.
    for (auto it = sprites ? sprites->begin() : root.end(); sprites && it != sprites->end() && !r.Failed();
         ++it) {
        const std::string path = FieldReader::Join("sprites", it.key());
        if (it.key().empty()) r.Fail(path, "a sprite needs a name");
        if (!r.ExpectObject(*it, path, "a sprite {\"size\": [w, h]}")) break;
        r.OnlyFields(*it, path, {"size", "border"});
        const engine::Vec2 size = r.Vec2(*it, path, "size", {}, true, 1, MaxSize);
        // The border is optional, but once given it must hold all four sides. It is checked and
        // then dropped, as the result carries only name and size.
        if (const Json* border = r.Object(*it, path, "border", false)) {
            const std::string at = FieldReader::Join(path, "border");
            r.OnlyFields(*border, at, {"left", "bottom", "right", "top"});
            for (const char* side : {"left", "bottom", "right", "top"})
                r.Float(*border, at, side, 0, true, 0, MaxSize);
        }
        result.sprites.push_back({it.key(), size});
    }
    result.error = r.Error();
    result.ok = !r.Failed();
    // A faulty entry may already have been appended with a fallback size, so the list is emptied
    // on any fault.
    if (!result.ok) result.sprites.clear();
    return result;
}

} // namespace

ArtManifest ReadArtManifestText(std::string_view text, const std::string& label) {
    return Read(ParseContent(text, label), label);
}

ArtManifest ReadArtManifestFile(const std::string& path, const std::string& label) {
    return Read(ReadContentFile(path, label), label);
}

} // namespace game::content
