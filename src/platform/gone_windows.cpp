#include "platform/gone_windows.h"

#ifdef KORVASH_X11
#include <X11/Xlib.h>
#endif

namespace korvash {

#ifdef KORVASH_X11
namespace {

/// Xlib has a single handler, so the first of several that live at once chains this one in and the last puts back
/// what the first found. Each chaining in its own would hand on to itself.
int living = 0;
XErrorHandler before = nullptr;

int passOverGoneWindows(Display* display, XErrorEvent* error)
{
    // A window (or drawable) that is named and unknown to the server is one that has gone. No window at all would
    // be a fault of our own.
    const bool gone = (error->error_code == BadWindow || error->error_code == BadDrawable) && error->resourceid != None;
    return gone ? 0 : before(display, error);
}

} // namespace

GoneWindows::GoneWindows()
{
    if (living++ == 0)
        before = XSetErrorHandler(passOverGoneWindows);
}

GoneWindows::~GoneWindows()
{
    if (--living == 0)
        XSetErrorHandler(before);
}
#else
GoneWindows::GoneWindows() = default;
GoneWindows::~GoneWindows() = default;
#endif

} // namespace korvash
