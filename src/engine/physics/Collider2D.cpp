/*
 * Tests one collider against a point or a ray, in world coordinates. Circles are converted to a
 * world centre and radius; boxes stay axis-aligned by bringing the query into local space through
 * the inverse transform. Raycast starts with OverlapPoint, so its later steps can assume an origin
 * outside the shape.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Affine2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Affine2D WorldOf(const Collider2D& c) {
    // A collider without a node is treated as standing at the world origin, unscaled.
    return c.GetNode() ? Affine2D::FromMat4(c.GetNode()->WorldMatrix()) : Affine2D{};
}

Vec2 Normalized(Vec2 v) {
    const float len = v.Length();
    return len > 0 ? v / len : Vec2{};
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

struct Circle {
    Vec2 centre;
    float radius;
};

Circle WorldCircle(const Collider2D& c, const Affine2D& world) {
    // The columns of the matrix are the images of the local axes, so their lengths are the x and y
    // scales whatever the rotation.
    const float sx = Vec2{world.a, world.b}.Length(), sy = Vec2{world.c, world.d}.Length();
    return {world.Point(c.offset), std::fabs(c.radius) * std::max(sx, sy)};
}

} // namespace

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    const Affine2D world = WorldOf(*this);
    if (shape == ColliderShape::Circle) {
        const Circle circle = WorldCircle(*this, world);
        return (worldPoint - circle.centre).Length() <= circle.radius;
    }
    // A box flattened to a line or point contains nothing, and there is no inverse to test with.
    if (!world.Invertible()) return false;
    const Vec2 p = world.Inverse().Point(worldPoint) - offset;
    return std::fabs(p.x) <= std::fabs(size.x) / 2 && std::fabs(p.y) <= std::fabs(size.y) / 2;
}

bool Collider2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance,
                         Vec2& normal) const {
    // On a miss, distance and normal are left untouched.
    if (OverlapPoint(origin)) {
        distance = 0;
        normal = direction * -1.f;
        return true;
    }
    if (direction == Vec2{} || maxDistance <= 0) return false;
    const Affine2D world = WorldOf(*this);

    if (shape == ColliderShape::Circle) {
        const Circle circle = WorldCircle(*this, world);
        const Vec2 f = origin - circle.centre;
        const float b = Dot(f, direction);
        // The quadratic for |f + direction·t| = radius, with a leading term of 1 because direction
        // is a unit vector. From {-3, 0} along +x at a unit circle on the origin: b = -3, disc = 9
        // - 8 = 1, t = 3 - 1 = 2.
        const float disc = b * b - (Dot(f, f) - circle.radius * circle.radius);
        if (disc < 0) return false;
        const float t = -b - std::sqrt(disc);
        if (t < 0 || t > maxDistance) return false;
        distance = t;
        normal = Normalized(origin + direction * t - circle.centre);
        return true;
    }

    // Box: a slab test in the collider's local space. The map is affine, so the ray's
    // parameter t (world distance) is the same on both sides.
    if (!world.Invertible()) return false;
    const Affine2D inv = world.Inverse();
    // d must not be normalised: its length carries the scale that keeps t a world distance.
    const Vec2 o = inv.Point(origin) - offset, d = inv.Vector(direction);
    const float half[2] = {std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y};
    // Starting at 0 rejects boxes behind the ray, whose exit is negative. For a 1 x 1 box seen
    // from {-3, 0} along +x, the x slab spans 2.5 to 3.5, giving distance 2.5 and normal {-1, 0}.
    float tEnter = 0, tExit = maxDistance;
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to this slab: the ray is either outside it for good or not limited by it, and
        // dividing by zero is avoided.
        if (ds[axis] == 0) {
            if (std::fabs(os[axis]) > half[axis]) return false;
            continue;
        }
        float t0 = (-half[axis] - os[axis]) / ds[axis], t1 = (half[axis] - os[axis]) / ds[axis];
        // The face the ray enters through faces against the ray's direction on this axis.
        const float sign = ds[axis] > 0 ? -1.f : 1.f;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tEnter) tEnter = t0, enterAxis = axis, enterSign = sign;
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    if (enterAxis < 0) return false; // started inside, handled above
    distance = tEnter;
    const Vec2 localNormal = enterAxis == 0 ? Vec2{enterSign, 0} : Vec2{0, enterSign};
    // The inverse transpose keeps the normal perpendicular to the face under uneven scaling, where
    // transforming it like a direction would tilt it.
    normal = Normalized(world.Normal(localNormal));
    return true;
}

} // namespace engine
