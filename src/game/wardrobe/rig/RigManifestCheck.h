#pragma once
#include <string>
#include <string_view>

namespace game::rig {

// Compares the rig's tables (BodyParts.h) with the art's placement record
// (assets/art/wardrobe_manifest.json): the order of the clothing and makeup categories
// (body and face part indices), every layer and the body's and face's sizes and the face's
// place. Returns "" when they agree, else the first difference, naming the manifest field.
// The catalogue generator reads the same record, so a difference means the art changed
// and the rig did not follow.
// Never throws, whatever the file holds; its faults are named by the manifest's path.
std::string CheckRigAgainstManifest(const std::string& manifestPath);
// The same check of a manifest's text; `label` names it in messages.
std::string CheckRigManifestText(std::string_view text, const std::string& label);

} // namespace game::rig
