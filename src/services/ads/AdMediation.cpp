/*
 * Turns ad formats, positions and error codes into names, and positions and error codes back from
 * names. Each table follows its enum's order, so a value serves as the index one way and the index
 * found becomes the value the other way. The views returned point at string literals and stay
 * valid for the whole run.
 */
#include "services/ads/AdMediation.h"

#include <array>

namespace services::ads {

namespace {
constexpr std::array<std::string_view, AdFormatCount> FormatNames{
    "Banner", "MRec", "Interstitial", "AppOpen", "Rewarded", "RewardedInterstitial"};
constexpr std::array<std::string_view, 9> PositionNames{"TopLeft",    "TopCenter",   "TopRight",
                                                        "Centered",   "CenterLeft",  "CenterRight",
                                                        "BottomLeft", "BottomCenter", "BottomRight"};
constexpr std::array<std::string_view, 8> ErrorNames{"Unspecified",     "NoFill",     "NetworkTimeout",
                                                     "NoNetwork",       "InvalidAdUnitId", "AdNotReady",
                                                     "AlreadyShowing",  "DisplayFailed"};

// The match is exact, case included: "NoFill" sits at index 1 and gives AdErrorCode::NoFill, while
// "nofill" gives nullopt.
template <class E, size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return E(i);
    return std::nullopt;
}
} // namespace

std::string_view FormatName(AdFormat format) { return FormatNames[size_t(format)]; }
std::string_view PositionName(AdPosition position) { return PositionNames[size_t(position)]; }
std::optional<AdPosition> PositionFromName(std::string_view name) { return FromName<AdPosition>(PositionNames, name); }
std::string_view ErrorCodeName(AdErrorCode code) { return ErrorNames[size_t(code)]; }
std::optional<AdErrorCode> ErrorCodeFromName(std::string_view name) {
    return FromName<AdErrorCode>(ErrorNames, name);
}

} // namespace services::ads
