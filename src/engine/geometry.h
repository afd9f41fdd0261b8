// Points, boxes, colours and transforms. The engine counts in pixels from the bottom left, y upwards.
#pragma once

#include <cstdint>

namespace korvash {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Layouts mix cell numbers with lengths, so any kind of number will do.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y))
    {
    }

    float length() const;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height))
    {
    }

    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }

    /// Boxes that only share an edge do not intersect, even if rounding has pushed them a hair into each other.
    constexpr bool intersects(const Rect& other) const
    {
        constexpr float slack = 0.01f;
        return x + slack < other.right() && other.x + slack < right() && y + slack < other.top() &&
               other.y + slack < top();
    }

    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
} // namespace colors

/// Takes points from one coordinate system to another: where its two unit steps and its origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 point(Vec2 p) const { return origin + direction(p); }
    constexpr bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// The smallest upright box around the transformed one.
    Rect bounds(const Rect& box) const;
    Transform inverse() const;

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner)
    {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer.point(inner.origin)};
    }
};

/// The unit step at an angle, counted in degrees anticlockwise from the right.
Vec2 heading(float degrees);

} // namespace korvash
