/*
 * Loads the privacy and terms addresses from data/links.json and hands them over together or not
 * at all. The file is parsed, then its shape and field names are checked, then each address; a
 * failure at any stage returns false with the reader's error text.
 */
#include "game/shell/settings/LinkSettings.h"

#include "engine/services/Browser.h"
#include "game/content/ContentReader.h"

#include <filesystem>

namespace game {

bool LinkSettings::Load(const std::string& assetsDir, LinkSettings& out, std::string& error) {
    // Cleared up front, so a failed load cannot leave addresses from an earlier one behind.
    out = {};
    const std::string label = "links.json";
    content::ParseResult parsed =
        content::ReadContentFile(std::filesystem::path(assetsDir) / "data" / "links.json", label);
    if (!parsed.ok) {
        error = parsed.error;
        return false;
    }
    content::FieldReader r(label);
    if (!r.ExpectObject(parsed.value, "", "an object {\"PrivacyPolicy\", \"TermsOfUse\"}")) {
        error = r.Error();
        return false;
    }
    r.OnlyFields(parsed.value, "", {"PrivacyPolicy", "TermsOfUse"});
    LinkSettings links;
    links.PrivacyPolicy = r.Text(parsed.value, "", "PrivacyPolicy", true);
    links.TermsOfUse = r.Text(parsed.value, "", "TermsOfUse", true);
    // An earlier fault skips this check, so a field that could not be read is not reported as a
    // bad address instead.
    for (const auto& [field, url] : {std::pair{"PrivacyPolicy", links.PrivacyPolicy},
                                     std::pair{"TermsOfUse", links.TermsOfUse}})
        if (!r.Failed() && !engine::IsOpenableUrl(url))
            r.Fail(field, "expected an http:// or https:// address, found \"" + url + "\"");
    if (r.Failed()) {
        error = r.Error();
        return false;
    }
    out = std::move(links);
    return true;
}

} // namespace game
