/*
 * Checks how a polygon in space becomes a figure with area, width, height, centroid and normal,
 * and when a polygon is too small or flat to give one. The normal is read as azimuth and tilt,
 * with azimuth running clockwise from +y, so +x is 90, and tilt 0 facing up and 90 for a vertical
 * face. The same figure then serves to decide whether an opening belongs to its wall.
 */
#include <gtest/gtest.h>

#include "gbxml/polygon_geometry.h"

using namespace qinglan::gbxml;

namespace {

// A vertical wall from (x0, y0) to (x1, y1), z 0 to h, its vertices counter-clockwise seen from outside.
std::vector<Point> wall(double x0, double y0, double x1, double y1, double h) {
    // The order of the ends fixes the normal: from (0, 0) to (4, 0) it points to -y, azimuth 180.
    // Swapping the ends would turn the wall to face inward.
    return {{x0, y0, 0}, {x1, y1, 0}, {x1, y1, h}, {x0, y0, h}};
}

}  // namespace

TEST(PlaneFigure, AreaWidthAndOutwardAzimuthOfTheFourFacades) {
    struct Case {
        std::vector<Point> polygon;
        double area, width, azimuth;
    };
    // A 4 m × 3 m wall on each side of a building drawn counter-clockwise from above.
    for (const auto& c : {Case{wall(0, 0, 4, 0, 3), 12, 4, 180}, Case{wall(4, 0, 4, 4, 3), 12, 4, 90},
                          Case{wall(4, 4, 0, 4, 3), 12, 4, 0}, Case{wall(0, 4, 0, 0, 3), 12, 4, 270}}) {
        auto f = planeFigure(c.polygon);
        ASSERT_TRUE(f);
        EXPECT_NEAR(f->area, c.area, 1e-12);
        EXPECT_NEAR(f->width, c.width, 1e-12);
        EXPECT_NEAR(f->height, 3, 1e-12);
        EXPECT_NEAR(azimuthOf(f->normal), c.azimuth, 1e-9);
        EXPECT_NEAR(tiltOf(f->normal), 90, 1e-9);
    }
}

TEST(PlaneFigure, AnLShapedRoofHasItsAreaAndCentroid) {
    // 4 × 2 plus 2 × 2: 12 m²; centroid of the two rectangles weighted by area.
    auto f = planeFigure({{0, 0, 3}, {4, 0, 3}, {4, 2, 3}, {2, 2, 3}, {2, 4, 3}, {0, 4, 3}});
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->area, 12, 1e-12);
    EXPECT_NEAR(f->centroid[0], (8 * 2 + 4 * 1) / 12.0, 1e-12);
    EXPECT_NEAR(f->centroid[1], (8 * 1 + 4 * 3) / 12.0, 1e-12);
    EXPECT_NEAR(f->centroid[2], 3, 1e-12);
    EXPECT_NEAR(tiltOf(f->normal), 0, 1e-9);
}

TEST(PlaneFigure, DegeneratePolygonsHaveNone) {
    EXPECT_FALSE(planeFigure({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_FALSE(planeFigure({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})) << "collinear";
    EXPECT_FALSE(planeFigure({{0, 0, 0}, {0.001, 0, 0}, {0.001, 0, 0.001}, {0, 0, 0.001}})) << "1 mm²";
}

TEST(LiesWithin, AnOpeningInsideItsWallOnItsEdgeOrOutside) {
    const auto w = wall(0, 0, 4, 0, 3);
    const auto f = *planeFigure(w);
    EXPECT_TRUE(liesWithin(wall(1, 0, 2, 0, 2), w, f, 0.01, 0.2));
    EXPECT_TRUE(liesWithin(wall(0, 0, 4, 0, 3), w, f, 0.01, 0.2)) << "on the outline";
    EXPECT_FALSE(liesWithin(wall(3, 0, 5, 0, 2), w, f, 0.01, 0.2)) << "past the wall's end";
    // The last argument bounds the distance from the wall's plane: 0.15 m is under 0.2, while the
    // 0.5 m of the next check is over it.
    EXPECT_TRUE(liesWithin(wall(1, 0.15, 2, 0.15, 2), w, f, 0.01, 0.2)) << "in the middle of a 300 mm wall";
    EXPECT_FALSE(liesWithin(wall(1, 0.5, 2, 0.5, 2), w, f, 0.01, 0.2)) << "off the wall's plane";
}

TEST(NormalOf, AzimuthAndTiltBackToTheVector) {
    auto n = normalOf(90, 90);
    EXPECT_NEAR(n.x, 1, 1e-12);
    EXPECT_NEAR(n.y, 0, 1e-12);
    EXPECT_NEAR(n.z, 0, 1e-12);
    // A slanted normal has a vertical part too, which must not disturb the azimuth.
    EXPECT_NEAR(azimuthOf(normalOf(225, 60)), 225, 1e-9);
}
