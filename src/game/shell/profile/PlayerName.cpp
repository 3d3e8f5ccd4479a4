/*
 * Turns typed text into a storable name by decoding it to code points, filtering and trimming
 * those, and encoding the rest again. Working on code points rather than bytes keeps the cut at
 * the length limit from splitting a multi-byte character.
 */
#include "game/shell/profile/PlayerName.h"

#include <vector>

namespace game::player_name {

namespace {

// Decodes UTF-8 into code points, with U+FFFD for every malformed sequence.
std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xE2 >> 4 is 14, so 3 bytes. A stray continuation byte
        // such as 0x80 matches nothing and gets 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        bool ok = len > 0 && i + size_t(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
            ok = (cc >> 6) == 2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // 0xC0 0xAF decodes to 0x2F, below the 2-byte minimum of 0x80, so it is refused.
        if (ok && (cp < minimum[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
        out.push_back(ok ? cp : 0xFFFD);
        // After a fault only one byte is skipped, so a cut-off 0xE2 followed by 'A' gives U+FFFD
        // and then the A.
        i += ok ? size_t(len) : 1;
    }
    return out;
}

// Relies on Decode's checks: no surrogate or value past U+10FFFF reaches it. U+00E9 becomes 0xC3
// 0xA9.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
}
// Embeddings, overrides and isolates would reorder the rest of a label.
bool IsBidiControl(char32_t cp) {
    return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F;
}
bool IsSpace(char32_t cp) {
    // Zero-width U+200B and U+FEFF count as spaces, so a name of only those comes out empty.
    // U+200D, which joins emoji, lies outside the range and is kept.
    return cp == ' ' || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

} // namespace

std::string Clean(const std::string& typed) {
    std::vector<char32_t> kept;
    for (char32_t cp : Decode(typed))
        if (!IsControl(cp) && !IsBidiControl(cp)) kept.push_back(cp);
    size_t begin = 0, end = kept.size();
    while (begin < end && IsSpace(kept[begin])) ++begin;
    while (end > begin && IsSpace(kept[end - 1])) --end;
    // Cut after filtering and trimming, so removed characters don't use up the limit.
    if (end - begin > size_t(CharacterLimit)) end = begin + size_t(CharacterLimit);
    // A cut may leave spaces at the end again.
    while (end > begin && IsSpace(kept[end - 1])) --end;
    std::string out;
    for (size_t i = begin; i < end; ++i) Encode(kept[i], out);
    return out;
}

std::string Generated(int number) {
    return "PLAYER_" + std::to_string(number);
}

} // namespace game::player_name
