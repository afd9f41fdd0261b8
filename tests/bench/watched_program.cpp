/*
 * Runs a program as a process of its own and measures it from outside, through the screen, /proc
 * and its processor clock. The constructor waits for a black screen, starts the program and
 * returns once the middle row shows something. The destructor ends the process, which lets the
 * next one find the screen black. Two programs that both show a picture therefore have to run one
 * after the other.
 */
#include "bench/watched_program.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvash {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The pixels across the middle of the screen: enough to tell pages apart, and quick to fetch.
std::vector<unsigned long> middleRow()
{
    // Opened on the first call and kept, since polling comes here about every millisecond.
    static Display* const display = XOpenDisplay(nullptr);
    if (!display)
        throw std::runtime_error("no X display");

    std::vector<unsigned long> pixels(DisplayWidth(display, 0));
    XImage* row = XGetImage(display, DefaultRootWindow(display), 0, DisplayHeight(display, 0) / 2, pixels.size(), 1,
                            AllPlanes, ZPixmap);
    // The mask keeps the 24 colour bits, so that padding bits cannot make black look like a
    // picture.
    for (int x = 0; x < row->width; ++x)
        pixels[x] = XGetPixel(row, x, 0) & 0xFFFFFF;
    XDestroyImage(row);
    return pixels;
}

bool screenIsBlack()
{
    return std::ranges::max(middleRow()) == 0;
}

void waitUntil(const std::function<bool()>& condition)
{
    // The condition is tested before the deadline, so one that already holds returns without
    // sleeping.
    for (const auto deadline = Clock::now() + 20s; !condition(); std::this_thread::sleep_for(1ms)) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the screen did not change");
    }
}

pid_t spawn(std::vector<std::string> command)
{
    // The additional element stays null and ends the list, as posix_spawnp requires. The others
    // point into `command`, which lives until the call is over.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command[0]);
    return process;
}

} // namespace

WatchedProgram::WatchedProgram(std::vector<std::string> command)
{
    // An earlier window still on the screen would pass for this program's first picture and make
    // the launch look instant.
    waitUntil(screenIsBlack);
    const auto start = Clock::now();
    process = spawn(std::move(command));
    waitUntil(std::not_fn(screenIsBlack));
    launch = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

WatchedProgram::~WatchedProgram()
{
    kill(process, SIGTERM);
    // Waiting collects the ended process, so it does not linger as a zombie.
    waitpid(process, nullptr, 0);
}

double WatchedProgram::peakMegabytes() const
{
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        // VmHWM is the highest resident memory so far, in kilobytes: 51200 gives 50. An ended
        // process has no such line.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    throw std::runtime_error("the program has ended");
}

double WatchedProgram::processorSeconds() const
{
    // This clock adds up the processor time of all the process's threads, so it can run faster
    // than real time.
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("the program has ended");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

void WatchedProgram::click(int x, int y) const
{
    // Has to be read before the click. The click must change the middle row, or the wait gives up
    // with an exception after 20 seconds.
    const auto before = middleRow();
    waitpid(spawn({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"}), nullptr, 0);
    waitUntil([&] { return middleRow() != before; });
    std::this_thread::sleep_for(500ms); // So far it may only have been the button that lit up.
}

} // namespace korvash
