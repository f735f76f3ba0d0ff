// The plane geometry of surfaces and openings: area, normal, centroid and the
// extents of a polygon in its own plane, and whether an opening lies in the
// surface that holds it.
#pragma once

#include <optional>
#include <vector>

#include "gbxml/gbxml_model.h"

namespace qinglan::gbxml {

struct Vector {
    double x = 0, y = 0, z = 0;
};

// Below this a polygon encloses nothing a designer would enter: 1 cm².
inline constexpr double smallestArea = 1e-4;

struct PlaneFigure {
    double area = 0;     // m²
    Vector normal;       // unit, by the right-hand rule of the vertex order
    Point centroid{};    // area centroid
    double width = 0;    // horizontal extent in the plane (for a horizontal plane: along its longer edge)
    double height = 0;   // area / width, so that width × height is the area
};

// None for a polygon of fewer than three vertices or of (almost) no area.
std::optional<PlaneFigure> planeFigure(const std::vector<Point>& polygon);

// The outward normal's direction, degrees clockwise from the model's +y axis (0..360), and its tilt from
// the zenith (0 facing up, 90 vertical, 180 facing down).
double azimuthOf(const Vector& normal);
double tiltOf(const Vector& normal);

// The unit normal of a surface given only by azimuth and tilt (degrees, model coordinates).
Vector normalOf(double azimuth, double tilt);

// Every vertex of `inner` within `planeTolerance` of the plane of `outer` and, seen along its normal,
// inside its outline or within `tolerance` of it.
bool liesWithin(const std::vector<Point>& inner, const std::vector<Point>& outer, const PlaneFigure& outerFigure,
                double tolerance, double planeTolerance);

double dot(const Vector& a, const Vector& b);
Vector between(const Point& from, const Point& to);

}  // namespace qinglan::gbxml
