/*
 * Installs a recording X error handler, puts GoneWindows on top of it and feeds made-up errors to
 * whichever handler is then in place. What reaches `handedOn` shows which errors were passed over
 * and which went on to the handler before. Xlib has one handler for the whole process, so each
 * test restores the one it found.
 */
#include "platform/gone_windows.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <vector>

namespace korvash {
namespace {

constexpr XID window = 0x600001;
std::vector<int> handedOn;

int keep(Display*, XErrorEvent* error)
{
    handedOn.push_back(error->error_code);
    return 0;
}

/// Reports an error to the handler in place, as Xlib does when one arrives. The handlers here never look at the
/// display, and the default one is not in place.
void report(unsigned char code, XID resource)
{
    // Xlib tells the current handler only by replacing it, so null, which sets the default one,
    // goes in for a moment and the answer is put straight back.
    const XErrorHandler current = XSetErrorHandler(nullptr);
    XSetErrorHandler(current);
    XErrorEvent error{};
    error.type = 0;
    error.error_code = code;
    error.resourceid = resource;
    current(nullptr, &error);
}

TEST(GoneWindows, PassOverErrorsAboutWindowsThatAreGoneAndHandOnTheRest)
{
    struct Case {
        unsigned char code;
        XID resource;
        bool handedOn;
    };
    const XErrorHandler original = XSetErrorHandler(keep);
    {
        const GoneWindows goneWindows;
        for (const auto& [code, resource, expected] : {
                 Case{BadWindow, window, false},
                 {BadDrawable, window, false},
                 {BadWindow, None, true}, // no window at all is our own fault
                 {BadMatch, window, true},
                 {BadValue, 0, true},
                 {BadAlloc, 0, true},
                 {BadAccess, window, true},
             }) {
            handedOn.clear();
            report(code, resource);
            EXPECT_EQ(handedOn, expected ? std::vector<int>{code} : std::vector<int>{}) << int{code};
        }
    }
    handedOn.clear();
    // The scope has ended, so the same error that was passed over inside must now arrive.
    report(BadWindow, window);
    EXPECT_EQ(handedOn, std::vector<int>{BadWindow}) << "the handler before was not put back";
    XSetErrorHandler(original);
}

TEST(GoneWindows, OneInsideAnotherHandsOnEachErrorOnceAndPutsBackTheHandlerBefore)
{
    const XErrorHandler original = XSetErrorHandler(keep);
    {
        const GoneWindows outer;
        {
            const GoneWindows inner;
            handedOn.clear();
            report(BadMatch, window);
            EXPECT_EQ(handedOn, std::vector<int>{BadMatch});
        }
        // With the inner one gone, the outer must be the handler again: BadWindow is dropped,
        // BadMatch recorded once.
        handedOn.clear();
        report(BadWindow, window);
        report(BadMatch, window);
        EXPECT_EQ(handedOn, std::vector<int>{BadMatch}) << "the outer one no longer passes over gone windows";
    }
    handedOn.clear();
    report(BadWindow, window);
    EXPECT_EQ(handedOn, std::vector<int>{BadWindow}) << "the handler before was not put back";
    XSetErrorHandler(original);
}

} // namespace
} // namespace korvash
