#include "engine/tween/Ease.h"

#include <cmath>
#include <cstdint>

// tweeny.h uses the fixed-width types without including <cstdint>: keep it last.
// clang-format off
#include "tweeny.h"
// clang-format on

namespace engine {

// The curves come from the library, evaluated on 0..1 only: its formulas are only
// right there (its bounce curves break for a non-zero start), and its exponential
// curves miss their end points (2^-10 at t = 0), hence the exact ends here.
float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.f)) return 0.f; // also NaN
    if (t >= 1.f) return 1.f;
    using E = tweeny::easing;
    switch (ease) {
    case Ease::Linear:
        return E::linear.run(t, 0.f, 1.f);
    case Ease::InSine:
        return E::sinusoidalIn.run(t, 0.f, 1.f);
    case Ease::OutSine:
        return E::sinusoidalOut.run(t, 0.f, 1.f);
    case Ease::InOutSine:
        return E::sinusoidalInOut.run(t, 0.f, 1.f);
    case Ease::InQuad:
        return E::quadraticIn.run(t, 0.f, 1.f);
    case Ease::OutQuad:
        return E::quadraticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuad:
        return E::quadraticInOut.run(t, 0.f, 1.f);
    case Ease::InCubic:
        return E::cubicIn.run(t, 0.f, 1.f);
    case Ease::OutCubic:
        return E::cubicOut.run(t, 0.f, 1.f);
    case Ease::InOutCubic:
        return E::cubicInOut.run(t, 0.f, 1.f);
    case Ease::InQuart:
        return E::quarticIn.run(t, 0.f, 1.f);
    case Ease::OutQuart:
        return E::quarticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuart:
        return E::quarticInOut.run(t, 0.f, 1.f);
    case Ease::InQuint:
        return E::quinticIn.run(t, 0.f, 1.f);
    case Ease::OutQuint:
        return E::quinticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuint:
        return E::quinticInOut.run(t, 0.f, 1.f);
    case Ease::InExpo:
        return E::exponentialIn.run(t, 0.f, 1.f);
    case Ease::OutExpo:
        return E::exponentialOut.run(t, 0.f, 1.f);
    case Ease::InOutExpo:
        return E::exponentialInOut.run(t, 0.f, 1.f);
    case Ease::InCirc:
        return E::circularIn.run(t, 0.f, 1.f);
    case Ease::OutCirc:
        return E::circularOut.run(t, 0.f, 1.f);
    case Ease::InOutCirc:
        return E::circularInOut.run(t, 0.f, 1.f);
    case Ease::InBack:
        return E::backIn.run(t, 0.f, 1.f);
    case Ease::OutBack:
        return E::backOut.run(t, 0.f, 1.f);
    case Ease::InOutBack:
        return E::backInOut.run(t, 0.f, 1.f);
    // The library's elastic curves jump to the end value from t = 0.999 on (0.007 off
    // for InElastic). The curves are point-symmetric, In(t) = 1 - Out(1 - t) and
    // InOut(t) = 1 - InOut(1 - t), so that last stretch is read from the other end.
    case Ease::InElastic:
        return t < 0.999f ? E::elasticIn.run(t, 0.f, 1.f) : 1.f - E::elasticOut.run(1.f - t, 0.f, 1.f);
    case Ease::OutElastic:
        return t < 0.999f ? E::elasticOut.run(t, 0.f, 1.f) : 1.f - E::elasticIn.run(1.f - t, 0.f, 1.f);
    case Ease::InOutElastic:
        return t < 0.999f ? E::elasticInOut.run(t, 0.f, 1.f) : 1.f - E::elasticInOut.run(1.f - t, 0.f, 1.f);
    case Ease::InBounce:
        return E::bounceIn.run(t, 0.f, 1.f);
    case Ease::OutBounce:
        return E::bounceOut.run(t, 0.f, 1.f);
    case Ease::InOutBounce:
        return E::bounceInOut.run(t, 0.f, 1.f);
    }
    return E::linear.run(t, 0.f, 1.f);
}

const char* EaseName(Ease ease) {
    static constexpr const char* names[EaseCount] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce"};
    const int i = static_cast<int>(ease);
    return IsValidEase(i) ? names[i] : "Unknown";
}

} // namespace engine
