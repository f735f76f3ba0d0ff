/*
 * Measures polygons in space by projecting them onto axes laid in their own plane. planeFigure
 * finds area and normal from the vertices, then uses planeOf to get centroid and width in two
 * dimensions; liesWithin uses the same projection to test one polygon's vertices against another's
 * outline. azimuthOf and tiltOf turn a normal into angles and normalOf goes back. Normals are
 * expected to be of unit length, and vertex order decides which way they point.
 */
#include "gbxml/polygon_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qinglan::gbxml {

namespace {

constexpr double degree = std::numbers::pi / 180;

Vector cross(const Vector& a, const Vector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double length(const Vector& v) { return std::sqrt(dot(v, v)); }

Vector scaled(const Vector& v, double f) { return {v.x * f, v.y * f, v.z * f}; }

struct Plane2D {
    Point origin;
    Vector u, v;  // unit, in the plane; u horizontal where the plane is not
    std::array<double, 2> at(const Point& p) const {
        const Vector d = between(origin, p);
        return {dot(d, u), dot(d, v)};
    }
};

// Lays axes in the plane so that u, v and the normal form a right-handed set. For a wall with
// normal (0, -1, 0), u is (1, 0, 0) and v is (0, 0, 1), straight up. The polygon must have an edge
// of some length, or u could not be normalised.
Plane2D planeOf(const std::vector<Point>& polygon, const Vector& normal) {
    Vector u = cross({0, 0, 1}, normal);
    // The length of u is the sine of the tilt, so near zero its direction is mere rounding noise.
    if (length(u) < 1e-6) {
        // A horizontal plane: its width runs along its longest edge.
        double longest = -1;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector e = between(polygon[i], polygon[(i + 1) % polygon.size()]);
            // The strict comparison keeps the first of equally long edges, and starting from -1
            // makes sure that one is taken.
            if (length(e) > longest) longest = length(e), u = e;
        }
    }
    u = scaled(u, 1 / length(u));
    return {polygon.front(), u, cross(normal, u)};
}

bool onSegment(const std::array<double, 2>& p, const std::array<double, 2>& a, const std::array<double, 2>& b,
               double tolerance) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double l2 = dx * dx + dy * dy;
    // t is the position along the segment of the point nearest to p, clamped to its ends. From
    // (0,0) to (4,0), the point (5,0) gives 1.25, clamped to 1, and a distance of 1. A segment of
    // no length is measured from a.
    double t = l2 > 0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy)) <= tolerance;
}

// Counts the edges crossed by a ray from p towards greater u; an odd number means inside. Edges
// are tested for nearness first, so points on the border do not depend on how the crossings round.
bool insideOrOn(const std::array<double, 2>& p, const std::vector<std::array<double, 2>>& outline, double tolerance) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const auto& a = outline[i];
        const auto& b = outline[j];
        if (onSegment(p, a, b, tolerance)) return true;
        // Comparing one end with > and the other alike counts a shared vertex once and skips level
        // edges, which would otherwise divide by zero.
        if ((a[1] > p[1]) != (b[1] > p[1]) && p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0])
            inside = !inside;
    }
    return inside;
}

}  // namespace

double dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector between(const Point& from, const Point& to) { return {to[0] - from[0], to[1] - from[1], to[2] - from[2]}; }

std::optional<PlaneFigure> planeFigure(const std::vector<Point>& polygon) {
    if (polygon.size() < 3) return std::nullopt;
    // Newell's method: twice the vector area, exact for any planar polygon.
    Vector n;
    // The modulo closes the polygon. A unit square run anticlockwise in the xy plane sums to (0,
    // 0, 2): area 1, facing up. Reversing the vertices flips the normal but not the area.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        n.x += (a[1] - b[1]) * (a[2] + b[2]);
        n.y += (a[2] - b[2]) * (a[0] + b[0]);
        n.z += (a[0] - b[0]) * (a[1] + b[1]);
    }
    const double twice = length(n);
    // Stops overflowed coordinates and slivers before the division by twice below.
    if (!std::isfinite(twice) || twice / 2 < smallestArea) return std::nullopt;
    PlaneFigure f;
    f.area = twice / 2;
    f.normal = scaled(n, 1 / twice);
    const Plane2D plane = planeOf(polygon, f.normal);
    // The extents may start at 0 because the first vertex is the plane's origin and so has u = 0.
    double cx = 0, cy = 0, signedTwice = 0, minU = 0, maxU = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto a = plane.at(polygon[i]);
        const auto b = plane.at(polygon[(i + 1) % polygon.size()]);
        const double c = a[0] * b[1] - b[0] * a[1];
        signedTwice += c;
        cx += (a[0] + b[0]) * c;
        cy += (a[1] + b[1]) * c;
        minU = std::min(minU, a[0]);
        maxU = std::max(maxU, a[0]);
    }
    // The centroid is the sum over six times the signed area; signedTwice already holds two of
    // those, which leaves 3. The sign cancels out.
    cx /= 3 * signedTwice;
    cy /= 3 * signedTwice;
    for (int k = 0; k < 3; ++k)
        f.centroid[k] = plane.origin[k] + cx * (k == 0 ? plane.u.x : k == 1 ? plane.u.y : plane.u.z) +
                        cy * (k == 0 ? plane.v.x : k == 1 ? plane.v.y : plane.v.z);
    f.width = maxU - minU;
    // Not the measured height: an L-shaped wall of 12 m² and 4 m width gets 3 m, however high it
    // reaches.
    f.height = f.width > 0 ? f.area / f.width : 0;
    return f;
}

double azimuthOf(const Vector& normal) {
    // A normal pointing straight up or down has no compass direction; 0 stands in for it.
    if (std::hypot(normal.x, normal.y) < 1e-9) return 0;
    // With x before y the angle runs clockwise from +y: (1, 0) gives 90, and (-1, 0) gives -90,
    // returned as 270.
    double a = std::atan2(normal.x, normal.y) / degree;
    return a < 0 ? a + 360 : a;
}

// Rounding can push the z of a unit normal just past 1, where acos would give NaN; the clamp
// prevents that.
double tiltOf(const Vector& normal) { return std::acos(std::clamp(normal.z, -1.0, 1.0)) / degree; }

// The inverse of azimuthOf and tiltOf: azimuth 180 with tilt 90 gives (0, -1, 0), up to rounding.
Vector normalOf(double azimuth, double tilt) {
    const double a = azimuth * degree, t = tilt * degree;
    return {std::sin(t) * std::sin(a), std::sin(t) * std::cos(a), std::cos(t)};
}

bool liesWithin(const std::vector<Point>& inner, const std::vector<Point>& outer, const PlaneFigure& outerFigure,
                double tolerance, double planeTolerance) {
    // outerFigure must have been computed from outer, because its normal sets the axes and its
    // centroid the plane's position.
    const Plane2D plane = planeOf(outer, outerFigure.normal);
    std::vector<std::array<double, 2>> outline;
    outline.reserve(outer.size());
    for (const auto& p : outer) outline.push_back(plane.at(p));
    // Stops at the first vertex that fails. The distance from the plane is tested separately
    // because projection discards it. An empty inner polygon counts as lying within.
    return std::all_of(inner.begin(), inner.end(), [&](const Point& p) {
        return std::fabs(dot(between(outerFigure.centroid, p), outerFigure.normal)) <= planeTolerance &&
               insideOrOn(plane.at(p), outline, tolerance);
    });
}

}  // namespace qinglan::gbxml
