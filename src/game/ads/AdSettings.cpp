/*
 * Turns advertisement settings written as JSON, in memory or on disk, into an AdSettings value or
 * an error. Both public functions parse first and hand the outcome to Read, which checks it field
 * by field through one FieldReader that carries the failure state. The field helpers write their
 * output only after a value passes, and the result receives the settings only when nothing failed,
 * so callers must test error first.
 */
#include "game/ads/AdSettings.h"

#include <cctype>

#include "game/content/ContentReader.h"

namespace game {

namespace {
using content::FieldReader;
using content::Json;

// Both letter cases pass, so "0123456789abcDEF" is accepted, while a 0x prefix is refused because
// x is not a hexadecimal digit.
bool IsHexId(const std::string& id) {
    if (id.size() != 16) return false;
    // The cast to unsigned char is needed because isxdigit is undefined for negative values other
    // than EOF, which a plain char holding a non-ASCII byte can be.
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void ReadHexId(FieldReader& r, const Json& j, std::string_view name, std::string& out) {
    std::string id = r.Text(j, "", name, true);
    // Returning before the format check keeps an id that could not be read from also being
    // reported as malformed.
    if (r.Failed()) return;
    if (!IsHexId(id)) return r.Fail(FieldReader::Join("", name), "expected 16 hexadecimal digits, got \"" + id + "\"");
    out = std::move(id);
}

void ReadTextId(FieldReader& r, const Json& j, std::string_view name, std::string& out) {
    std::string id = r.Text(j, "", name, true);
    if (r.Failed()) return;
    // Only the length is checked for these ids: sizes 1 and 128 pass, 0 and 129 do not.
    if (id.empty() || id.size() > 128) return r.Fail(FieldReader::Join("", name), "expected 1 to 128 characters");
    out = std::move(id);
}

void ReadPosition(FieldReader& r, const Json& j, std::string_view name, services::ads::AdPosition& out) {
    const std::string text = r.Text(j, "", name, true);
    if (r.Failed()) return;
    auto position = services::ads::PositionFromName(text);
    if (!position)
        return r.Fail(FieldReader::Join("", name),
                      "expected a position (TopLeft, TopCenter, ... BottomRight), got \"" + text + "\"");
    out = *position;
}

AdSettingsResult Read(const content::ParseResult& parsed, const std::string& label) {
    AdSettingsResult result;
    if (!parsed.ok) {
        result.error = parsed.error;
        return result;
    }
    FieldReader r(label);
    const Json& j = parsed.value;
    // Filled apart from result, so a fault in a late field cannot leave earlier values behind in a
    // half-read answer.
    AdSettings s;
    if (r.ExpectObject(j, "", "the advertisement settings {...}")) {
        r.OnlyFields(j, "",
                     {"BannerAdUnitId", "InterstitialAdUnitId", "RewardedAdUnitId", "AppOpenAdUnitId",
                      "RewardedInterstitialAdUnitId", "MRecAdUnitId", "BannerPosition", "MRecPosition",
                      "AdShowTime"});
        ReadHexId(r, j, "BannerAdUnitId", s.BannerAdUnitId);
        ReadHexId(r, j, "InterstitialAdUnitId", s.InterstitialAdUnitId);
        ReadHexId(r, j, "RewardedAdUnitId", s.RewardedAdUnitId);
        ReadTextId(r, j, "AppOpenAdUnitId", s.AppOpenAdUnitId);
        ReadTextId(r, j, "RewardedInterstitialAdUnitId", s.RewardedInterstitialAdUnitId);
        ReadHexId(r, j, "MRecAdUnitId", s.MRecAdUnitId);
        ReadPosition(r, j, "BannerPosition", s.BannerPosition);
        ReadPosition(r, j, "MRecPosition", s.MRecPosition);
        s.AdShowTime = r.Float(j, "", "AdShowTime", s.AdShowTime, true, 0, 3600);
    }
    if (r.Failed())
        result.error = r.Error();
    else
        result.settings = s;
    return result;
}
} // namespace

AdSettingsResult ParseAdSettings(std::string_view text, const std::string& label) {
    return Read(content::ParseContent(text, label), label);
}

AdSettingsResult ReadAdSettings(const std::filesystem::path& file) {
    // The label is the bare file name: data/ads.json gives ads.json.
    const std::string label = file.filename().string();
    return Read(content::ReadContentFile(file, label), label);
}

} // namespace game
