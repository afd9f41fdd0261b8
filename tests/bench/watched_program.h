// A program that is measured from outside. It must have the X display to itself.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace korvash {

class WatchedProgram {
public:
    /// Starts it, and waits until the screen shows something.
    explicit WatchedProgram(std::vector<std::string> command);
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    ~WatchedProgram();

    double launchMilliseconds() const { return launch; }
    double peakMegabytes() const;
    /// Of all its threads, since it started.
    double processorSeconds() const;

    /// Clicks on a pixel, counted from the top left, and waits until the screen has changed.
    void click(int x, int y) const;

private:
    pid_t process = 0;
    double launch = 0;
};

} // namespace korvash
