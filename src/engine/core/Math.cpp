/*
 * Builds affine matrices from translation, Euler rotation and scale, multiplies them, applies them
 * to points and directions, and inverts them. The builders start from the identity a default Mat4
 * holds and write just the cells they change. In a product the right-hand matrix acts first, so
 * TRS scales, then rotates, then moves.
 */
#include "engine/core/Math.h"

#include <numbers>

namespace engine {

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Here a and b are the two axes after `axis` in cyclic order, which gives x, y and z the same sign
// rule. For axis 2 at 90 degrees, a is 0 and b is 1, so (1,0,0) turns to (0,1,0).
static Mat4 AxisRotation(int axis, float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    Mat4 r;
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    r.m[a][a] = c;
    r.m[a][b] = s;
    r.m[b][a] = -s;
    r.m[b][b] = c;
    return r;
}

Mat4 Mat4::Rotation(Vec3 e) {
    // z first, then x, then y: R = Ry * Rx * Rz.
    return AxisRotation(1, e.y) * AxisRotation(0, e.x) * AxisRotation(2, e.z);
}

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    // Without rotation the product is just the scale on the diagonal and t in the last column, so
    // the sines and matrix products are skipped.
    if (e.x == 0 && e.y == 0 && e.z == 0) {
        Mat4 r = Scale(s);
        r.m[3][0] = t.x;
        r.m[3][1] = t.y;
        r.m[3][2] = t.z;
        return r;
    }
    return Translation(t) * Rotation(e) * Scale(s);
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[k][row] * o.m[c][k];
            r.m[c][row] = v;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const auto& a = m;
    const float c00 = a[1][1] * a[2][2] - a[2][1] * a[1][2];
    const float c01 = a[2][1] * a[0][2] - a[0][1] * a[2][2];
    const float c02 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const float det = a[0][0] * c00 + a[1][0] * c01 + a[2][0] * c02;
    Mat4 r;
    // A zero determinant, as from a zero scale on one axis, has no inverse; the caller gets the
    // identity.
    if (det == 0) return r;
    const float inv = 1.0f / det;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = c01 * inv;
    r.m[0][2] = c02 * inv;
    r.m[1][0] = (a[2][0] * a[1][2] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[2][0] * a[0][2]) * inv;
    r.m[1][2] = (a[1][0] * a[0][2] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[2][0] * a[1][1]) * inv;
    r.m[2][1] = (a[2][0] * a[0][1] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[1][0] * a[0][1]) * inv;
    // The 3x3 part of r is ready, so the old translation goes through it and is negated: scale 2
    // with a move of 10 inverts to scale 0.5 with a move of -5.
    const Vec3 t = r.TransformVector({a[3][0], a[3][1], a[3][2]});
    r.m[3][0] = -t.x;
    r.m[3][1] = -t.y;
    r.m[3][2] = -t.z;
    return r;
}

} // namespace engine
