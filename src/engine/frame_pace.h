// How often frames come: the rate that the game asks for, or a slower screen's own, or whatever a host keeps to.
#pragma once

#include <array>
#include <cstddef>

namespace korvash {

/// The rate at which frames have lately come, as a whole number a second from 24 to 240, as screens keep to. It is
/// measured from the frames themselves, so it knows no more than they show, and it holds against the odd late frame or
/// pause.
class FramePace {
public:
    explicit FramePace(double interval);

    void add(double seconds);
    /// Of one frame at that rate.
    double interval() const { return 1 / rate; }

private:
    static constexpr std::size_t window = 60;

    std::array<double, window> recent{};
    std::size_t added = 0;
    double rate;
};

} // namespace korvash
