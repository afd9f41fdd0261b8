// Loaded into the game, this writes each text that it draws with Xlib's own fonts to its standard output, one to a
// line, so that a test can read what a message window says: the game draws its own pages without Xlib's fonts.
#include <X11/Xlib.h>

#include <dlfcn.h>

#include <cstdio>

namespace {

template <class Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void note(const char* text, int length)
{
    std::fwrite(text, 1, length, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

extern "C" void Xutf8DrawString(Display* display, Drawable drawable, XFontSet fonts, GC context, int x, int y,
                                const char* text, int length)
{
    static auto* const draw = next<decltype(Xutf8DrawString)>("Xutf8DrawString");
    note(text, length);
    draw(display, drawable, fonts, context, x, y, text, length);
}
