#include "game/wardrobe/rig/RigManifestCheck.h"

#include "game/wardrobe/rig/BodyParts.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace game::rig {

namespace {

using Json = nlohmann::json;

template <size_t N>
std::string CheckNames(const Json& list, const std::array<std::string_view, N>& names,
                       const std::string& field) {
    if (!list.is_array() || list.size() != N)
        return field + ": expected " + std::to_string(N) + " categories, as the rig has parts";
    for (size_t i = 0; i < N; ++i)
        if (!list[i].is_string() || list[i].get<std::string>() != names[i])
            return field + "[" + std::to_string(i) + "]: the rig's part " + std::to_string(i) + " is \"" +
                   std::string(names[i]) + "\"";
    return "";
}

std::string CheckLayer(const Json& order, std::string_view name, int layer) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].is_string() && order[i].get<std::string>() == name)
            return int(i) == layer ? ""
                                   : "layer_order: \"" + std::string(name) + "\" is at " + std::to_string(i) +
                                         ", the rig draws it at layer " + std::to_string(layer);
    return "layer_order: no \"" + std::string(name) + "\"";
}

bool SizeIs(const Json& v, engine::Vec2 size) {
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
           v[0].get<float>() == size.x && v[1].get<float>() == size.y;
}

std::string Pair(engine::Vec2 v) {
    return "[" + std::to_string(int(v.x)) + ", " + std::to_string(int(v.y)) + "]";
}

std::string Check(const Json& man) {
    if (auto e = CheckNames(man.value("clothing_categories", Json()), BodyPartNames, "clothing_categories");
        !e.empty())
        return e;
    if (auto e = CheckNames(man.value("makeup_categories", Json()), FacePartNames, "makeup_categories");
        !e.empty())
        return e;
    const Json order = man.value("layer_order", Json::array());
    if (auto e = CheckLayer(order, "body", BodyLayer); !e.empty()) return e;
    if (auto e = CheckLayer(order, "face", FaceLayer); !e.empty()) return e;
    for (int i = 0; i < BodyPartCount; ++i)
        if (auto e = CheckLayer(order, BodyPartNames[i], BodyPartLayers[i]); !e.empty()) return e;
    for (int i = 0; i < FacePartCount; ++i)
        if (auto e = CheckLayer(order, FacePartNames[i], FacePartLayers[i]); !e.empty()) return e;
    const Json body = man.value("body", Json::object()), face = man.value("face", Json::object());
    if (!SizeIs(body.value("size", Json()), BodySize))
        return "body.size: the rig draws the body at " + Pair(BodySize);
    if (!SizeIs(face.value("size", Json()), FaceSize))
        return "face.size: the rig draws the face at " + Pair(FaceSize);
    if (!SizeIs(face.value("position", Json()), FacePosition.xy()))
        return "face.position: the rig puts the face at " + Pair(FacePosition.xy());
    return "";
}

} // namespace

std::string CheckRigAgainstManifest(const std::string& manifestPath) {
    std::ifstream in(manifestPath);
    if (!in) return manifestPath + ": missing";
    const Json man = Json::parse(in, nullptr, false);
    if (man.is_discarded() || !man.is_object()) return manifestPath + ": not valid JSON";
    if (std::string e = Check(man); !e.empty()) return manifestPath + ": " + e;
    return "";
}

} // namespace game::rig
