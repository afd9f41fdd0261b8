/*
 * Works out lengths, upright bounds, headings and the way back through a transform.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace korvash {

float Vec2::length() const
{
    return std::sqrt(x * x + y * y);
}

Rect Transform::bounds(const Rect& box) const
{
    const Vec2 extent{std::abs(xAxis.x) * box.width + std::abs(yAxis.x) * box.height,
                      std::abs(xAxis.y) * box.width + std::abs(yAxis.y) * box.height};
    return {point(box.centre()) - extent * 0.5f, {extent.x, extent.y}};
}

Transform Transform::inverse() const
{
    // The axes must span an area, as a scale of 0 would divide by zero. With axes scaled by 2 and
    // the origin at (10, 0), the factor is 1/4, the axes become 0.5 long and the origin (-5, 0).
    const float factor = 1 / (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    result.origin = result.direction(origin) * -1;
    return result;
}

Vec2 heading(float degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace korvash
