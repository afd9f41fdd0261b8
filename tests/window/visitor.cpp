// Another program on the same desktop, doing to the game what such programs do:
//   visitor close WINDOW   asks the window to close, as its close button does
//   visitor paste          prints the clipboard's text
//   visitor leave          asks for the clipboard's text and is gone before the answer comes
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace {

Display* display = nullptr;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "visitor: %s\n", what);
    std::exit(EXIT_FAILURE);
}

Atom atom(const char* name)
{
    return XInternAtom(display, name, False);
}

void close(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

Window ownWindow()
{
    return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
}

void askForTheClipboard(Window requestor)
{
    if (XGetSelectionOwner(display, atom("CLIPBOARD")) == None)
        fail("nobody holds the clipboard");
    XConvertSelection(display, atom("CLIPBOARD"), atom("UTF8_STRING"), atom("VISITOR_TEXT"), requestor, CurrentTime);
}

void paste()
{
    const Window requestor = ownWindow();
    askForTheClipboard(requestor);
    for (int tries = 0; tries < 500; ++tries) {
        XEvent event;
        if (!XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (event.xselection.property == None)
            fail("the clipboard's owner refused its text");
        Atom type = None;
        int format = 0;
        unsigned long length = 0;
        unsigned long left = 0;
        unsigned char* text = nullptr;
        XGetWindowProperty(display, requestor, event.xselection.property, 0, 1 << 20, True, AnyPropertyType, &type,
                           &format, &length, &left, &text);
        if (text)
            std::printf("%.*s\n", static_cast<int>(length), reinterpret_cast<const char*>(text));
        XFree(text);
        return;
    }
    fail("the clipboard's owner did not answer");
}

void leave()
{
    // While the server is held, the owner's answer cannot be handled before the window that it is meant for is gone.
    XGrabServer(display);
    const Window requestor = ownWindow();
    askForTheClipboard(requestor);
    XDestroyWindow(display, requestor);
    XUngrabServer(display);
}

} // namespace

int main(int count, char** arguments)
{
    const std::string_view verb = count > 1 ? arguments[1] : "";
    display = XOpenDisplay(nullptr);
    if (!display)
        fail("no X display");
    if (verb == "close" && count == 3)
        close(std::stoul(arguments[2], nullptr, 0));
    else if (verb == "paste")
        paste();
    else if (verb == "leave")
        leave();
    else
        fail("usage: visitor close WINDOW | paste | leave");
    XCloseDisplay(display);
}
