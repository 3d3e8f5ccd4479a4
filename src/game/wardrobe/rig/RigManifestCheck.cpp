/*
 * Checks that the rig's compiled tables agree with the art's placement record. Both entry points
 * parse their input and pass the result to CheckParsed, which compares category names, then
 * layers, then the body's and face's sizes and the face's position. A FieldReader carries the
 * error state through these steps, and later steps are skipped once it has failed, so the message
 * names the first difference.
 */
#include "game/wardrobe/rig/RigManifestCheck.h"

#include "game/content/ContentReader.h"
#include "game/wardrobe/rig/BodyParts.h"

#include <filesystem>

namespace game::rig {

namespace {

using content::FieldReader;
using content::Json;

// Sizes and places in the manifest are reference px; nothing on a 1080 x 1920 layout is
// further out than this, so anything beyond is a broken record, not new art.
constexpr double MaxExtent = 10000;

// The position in the list matters as well as the name, since it is the part index. If entries 2
// and 3 are swapped, the report names index 2 and stops there. N comes from the rig's table, so a
// part added there changes the expected count too.
template <size_t N>
void CheckNames(FieldReader& r, const Json& man, const std::array<std::string_view, N>& names,
                std::string_view field) {
    const Json* list = r.Array(man, "", field);
    if (!list) return;
    if (list->size() != N) {
        r.Fail(std::string(field), "expected " + std::to_string(N) + " categories, as the rig has parts");
        return;
    }
    for (size_t i = 0; i < N; ++i)
        if (!(*list)[i].is_string() || (*list)[i].get_ref<const std::string&>() != names[i]) {
            r.Fail(FieldReader::Index(std::string(field), i),
                   "the rig's part " + std::to_string(i) + " is \"" + std::string(names[i]) + "\"");
            return;
        }
}

// A name's layer is its index in the list: "body" found at 3 when the rig has 2 is reported with
// both numbers. Only the first match is compared, and names the rig does not ask about are passed
// over.
void CheckLayer(FieldReader& r, const Json& order, std::string_view name, int layer) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].is_string() && order[i].get_ref<const std::string&>() == name) {
            if (int(i) != layer)
                r.Fail("layer_order", "\"" + std::string(name) + "\" is at " + std::to_string(i) +
                                          ", the rig draws it at layer " + std::to_string(layer));
            return;
        }
    r.Fail("layer_order", "no \"" + std::string(name) + "\"");
}

// For messages only: fractions are cut off here, while CheckPair compares the full values.
std::string Pair(engine::Vec2 v) {
    return "[" + std::to_string(int(v.x)) + ", " + std::to_string(int(v.y)) + "]";
}

void CheckPair(FieldReader& r, const Json& part, const std::string& path, std::string_view field,
               engine::Vec2 expected, const std::string& what) {
    const engine::Vec2 v = r.Vec2(part, path, field, {}, true, -MaxExtent, MaxExtent);
    // There is no tolerance, so 600.25 against 600 counts as a difference. After a failed read the
    // comparison is skipped, because `v` would not hold the manifest's value.
    if (!r.Failed() && (v.x != expected.x || v.y != expected.y))
        r.Fail(FieldReader::Join(path, field), what + " " + Pair(expected));
}

std::string CheckParsed(const content::ParseResult& parsed, const std::string& label) {
    if (!parsed.ok) return parsed.error;
    const Json& man = parsed.value;
    FieldReader r(label);
    if (!r.ExpectObject(man, "", "an object {...} (the art's placement record)")) return r.Error();
    CheckNames(r, man, BodyPartNames, "clothing_categories");
    if (!r.Failed()) CheckNames(r, man, FacePartNames, "makeup_categories");
    // A null `order` skips the whole block, whether an earlier check failed or the array could not
    // be read.
    if (const Json* order = r.Failed() ? nullptr : r.Array(man, "", "layer_order")) {
        CheckLayer(r, *order, "body", BodyLayer);
        if (!r.Failed()) CheckLayer(r, *order, "face", FaceLayer);
        for (int i = 0; i < BodyPartCount && !r.Failed(); ++i)
            CheckLayer(r, *order, BodyPartNames[i], BodyPartLayers[i]);
        for (int i = 0; i < FacePartCount && !r.Failed(); ++i)
            CheckLayer(r, *order, FacePartNames[i], FacePartLayers[i]);
    }
    const Json* body = r.Failed() ? nullptr : r.Object(man, "", "body");
    if (body) CheckPair(r, *body, "body", "size", BodySize, "the rig draws the body at");
    const Json* face = r.Failed() ? nullptr : r.Object(man, "", "face");
    if (face) CheckPair(r, *face, "face", "size", FaceSize, "the rig draws the face at");
    if (face && !r.Failed())
        CheckPair(r, *face, "face", "position", FacePosition.xy(), "the rig puts the face at");
    // Empty when no check failed, which callers take as agreement.
    return r.Error();
}

} // namespace

std::string CheckRigManifestText(std::string_view text, const std::string& label) {
    return CheckParsed(content::ParseContent(text, label), label);
}

std::string CheckRigAgainstManifest(const std::string& manifestPath) {
    std::error_code ec;
    // The error_code overload reports trouble by returning false instead of throwing, so a path
    // that cannot be examined is also called missing.
    if (!std::filesystem::exists(manifestPath, ec)) return manifestPath + ": missing";
    return CheckParsed(content::ReadContentFile(manifestPath, manifestPath), manifestPath);
}

} // namespace game::rig
