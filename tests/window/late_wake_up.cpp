// Loaded into the game before Xlib, this makes a busy display's order of events happen every time: SDL wakes its
// own wait with a message to the game's window, sent on a second connection, and on a busy server that message was
// sometimes handled after the window had been destroyed on the first. Here each window that was sent such a message
// on another connection is sent it once more right after it has been destroyed.
#include <X11/Xlib.h>

#include <dlfcn.h>

namespace {

struct WakeUp {
    Display* display = nullptr;
    Window window = None;
    XEvent event{};
};

WakeUp last;

template <class Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" Status XSendEvent(Display* display, Window window, Bool propagate, long mask, XEvent* event)
{
    static auto* const send = next<decltype(XSendEvent)>("XSendEvent");
    // A message to the root window is one to the window manager, about a window and not for it.
    if (event->type == ClientMessage && window != DefaultRootWindow(display))
        last = {display, window, *event};
    return send(display, window, propagate, mask, event);
}

extern "C" int XDestroyWindow(Display* display, Window window)
{
    static auto* const destroy = next<decltype(XDestroyWindow)>("XDestroyWindow");
    static auto* const send = next<decltype(XSendEvent)>("XSendEvent");
    const int done = destroy(display, window);
    if (last.window == window && last.display != display) {
        XSync(display, False);
        send(last.display, window, False, NoEventMask, &last.event);
        XFlush(last.display);
    }
    return done;
}
