#pragma once
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

// The xy part of a node's world transform: how points of its local z = 0 plane land on
// the world's xy plane (rotations about x or y flatten the plane, as an orthographic view
// sees it). Unlike Mat4::Inverse it stays invertible when only the z scale is 0.
//   x' = a x + c y + tx,   y' = b x + d y + ty
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D FromMat4(const Mat4& m) {
        return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[3][0], m.m[3][1]};
    }
    Mat4 ToMat4() const {
        Mat4 r;
        r.m[0][0] = a, r.m[0][1] = b, r.m[1][0] = c, r.m[1][1] = d, r.m[3][0] = tx, r.m[3][1] = ty;
        return r;
    }

    Vec2 Point(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 Vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // A map that collapses the plane onto a line or a point has no inverse.
    bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
    // Only meaningful when Invertible().
    Affine2D Inverse() const {
        const float inv = 1.0f / Determinant();
        Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // A normal of the local plane as a world direction (inverse transpose), not normalised.
    // Only meaningful when Invertible().
    Vec2 Normal(Vec2 n) const {
        const Affine2D inv = Inverse();
        return {inv.a * n.x + inv.b * n.y, inv.c * n.x + inv.d * n.y};
    }
};

} // namespace engine
