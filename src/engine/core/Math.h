/*
 * Small value types for vectors, colours, rectangles and affine transforms, which node placement
 * computes with. Defaults are usable values: zero vectors, opaque white, an empty rectangle, an
 * identity matrix. Vector, colour and rectangle operations are inline, while the matrix builders,
 * product and inverse live in Math.cpp. Equality compares floats exactly, so computed values that
 * differ by rounding are unequal.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vec2 can be passed where a Vec3 is expected and lands on z =
    // 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// t is not clamped: values outside 0..1 run past the ends, so Lerp(10, 20, 1.5) is 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Colour with float channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA (when hasAlpha).
    static constexpr Color Hex(unsigned v, bool hasAlpha = false) {
        // Brings both forms to 0xRRGGBBAA: 0xFF8000 becomes 0xFF8000FF, fully opaque, before the
        // bytes are split out.
        if (!hasAlpha) v = (v << 8) | 0xFF;
        return {float((v >> 24) & 0xFF) / 255.f, float((v >> 16) & 0xFF) / 255.f, float((v >> 8) & 0xFF) / 255.f,
                float(v & 0xFF) / 255.f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// An axis-aligned rectangle: x, y is the lower-left corner (y up).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on a border shared by two rectangles is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Strict comparisons: rectangles that merely share an edge do not overlap. Spans 0..10 and
    // 10..20 fail at 10 < 10.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

// A 4x4 affine transform, column vectors, m[col][row].
struct Mat4 {
    // Each inner group is a column, so the translation sits in m[3][0] to m[3][2]. The builders
    // and Inverse rely on the identity default for cells they leave alone.
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(Vec3 t);
    static Mat4 Scale(Vec3 s);
    // Euler angles in degrees, applied about z, then x, then y.
    static Mat4 Rotation(Vec3 eulerDegrees);
    static Mat4 TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s);

    // a * b applies b first, then a, so a parent's world matrix goes on the left of the child's
    // local one.
    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    // Leaves out the translation, so directions and offsets turn and scale but do not move.
    Vec3 TransformVector(Vec3 v) const;
    Mat4 Inverse() const;
    Vec3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

} // namespace engine
