#pragma once

namespace engine {

// The 31 standard ease curves. The numbering is part of the contract: scene data and
// settings store an ease as this number. 0 is linear; then each family (sine, quad,
// cubic, quart, quint, expo, circ, back, elastic, bounce) has In, Out and InOut in
// that order, so InSine = 1 ... InOutBounce = 30.
// clang-format off
enum class Ease : int {
    Linear = 0,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr int EaseCount = 31;
// The ease of a tween that names none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// True for 0..30.
constexpr bool IsValidEase(int index) {
    return index >= 0 && index < EaseCount;
}
// The ease with that number; Linear for a number outside 0..30.
constexpr Ease EaseFromIndex(int index) {
    return IsValidEase(index) ? static_cast<Ease>(index) : Ease::Linear;
}

// The eased fraction of a curve at normalized time t: exactly 0 for t <= 0 and exactly
// 1 for t >= 1. Back and elastic overshoot outside 0..1 in between.
float EvaluateEase(Ease ease, float t);

// "OutQuad", for messages and test names; "Unknown" outside the range.
const char* EaseName(Ease ease);

} // namespace engine
