#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

float Text::ResolveFontSize(ITextMeasurer& measurer, Vec2 box) const {
    if (!bestFit) return fontSize;
    const FitKey& k = m_fitKey;
    if (m_fitSize >= 0 && k.box == box && k.minSize == minSize && k.maxSize == maxSize && k.wrap == wrap &&
        k.bold == bold && k.measurer == &measurer && k.text == text)
        return m_fitSize;
    FitKey key{text, box, minSize, maxSize, wrap, bold, &measurer};

    // A little slack so a text that fits exactly is not rejected for rounding.
    constexpr float slack = 0.01f;
    const auto fits = [&](float size) {
        const Vec2 m = measurer.Measure(text, size, wrap ? box.x : 0, bold);
        return m.x <= box.x + slack && m.y <= box.y + slack;
    };
    // Fitting is monotonic in the size: search the whole sizes from the top down.
    int lo = int(std::ceil(minSize)), hi = int(std::floor(maxSize));
    float result = minSize;
    if (hi >= lo) {
        if (fits(float(hi))) {
            result = float(hi);
        } else if (fits(float(lo))) {
            // Invariant: lo fits, hi does not.
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                (fits(float(mid)) ? lo : hi) = mid;
            }
            result = float(lo);
        }
    }
    m_fitKey = std::move(key);
    m_fitSize = result;
    return result;
}

} // namespace engine
