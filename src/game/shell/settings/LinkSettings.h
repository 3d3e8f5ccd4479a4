#pragma once
#include <string>

namespace game {

// The addresses the settings popup opens, from assets/data/links.json:
//   {"PrivacyPolicy": "https://...", "TermsOfUse": "https://..."}
// Each must be an http or https address (anything else could start another program).
struct LinkSettings {
    std::string PrivacyPolicy;
    std::string TermsOfUse;

    // Reads the file under `assetsDir`; on a fault returns false and names the file and
    // field in `error`, leaving both addresses empty (the buttons then open nothing).
    static bool Load(const std::string& assetsDir, LinkSettings& out, std::string& error);
};

} // namespace game
