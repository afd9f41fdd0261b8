// Keeps the game from ending over an X error about a window that is already gone.
#pragma once

namespace korvash {

/// While it lives, an X error about a window that no longer exists passes, and every other error goes on to the
/// handler that was in place before, Xlib's own, which ends the program. Windows vanish while a request about them
/// is still on its way: a program that asked for the clipboard may be closed before its answer, and SDL, which
/// wakes its own wait with a message to the game's window on a second connection, can see that message arrive
/// after the window was destroyed on the first, and hear of it only as it closes that connection at the end.
///
/// Xlib has one handler for all connections. Made before SDL opens the display, this one is what SDL's own handler
/// hands on to, and what SDL puts back, after its passing ones and before it closes its connections. Several may live
/// at once, as long as each ends before those made ahead of it; they pass over errors until the last of them ends.
class GoneWindows {
public:
    GoneWindows();
    GoneWindows(const GoneWindows&) = delete;
    GoneWindows& operator=(const GoneWindows&) = delete;
    ~GoneWindows();
};

} // namespace korvash
