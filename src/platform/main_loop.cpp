/*
 * Runs the game on one thread until the player quits: each round advances and draws the director's
 * page, waits for the next frame and then empties SDL's event queue. Events reach the director as
 * touches, typing or a request to draw again, and take effect in the next round. Minimising and
 * restoring the window become the application's background and foreground.
 */
#include "platform/main_loop.h"

#include "engine/director.h"
#include "engine/text_field.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace korvash {
namespace {

class MainLoop {
public:
    MainLoop(Application& application, Desktop& desktop) : application(application), desktop(desktop) {}

    void run()
    {
        while (!quitting) {
            director().advance();
            director().draw();
            if (desktop.picturesAreDue())
                director().invalidate(); // drawn again once the window has stopped changing its size
            waitForNextFrame();
            // Events queued behind a quit are left unhandled.
            for (SDL_Event event; !quitting && SDL_PollEvent(&event);)
                handle(event);
        }
        director().advance(); // A page that was left with the very last tap is left before the game is saved.
        application.enterBackground();
    }

private:
    void waitForNextFrame()
    {
        // A signal does not always end the wait, so even an idle game looks up now and then.
        constexpr int idleMilliseconds = 250;

        const double now = desktop.steadySeconds();
        // Frames are timed from the last due time, not from the end of the work, so short delays
        // don't add up. With 0.016 s between frames and the last due at 10.000, a round that gets
        // here at 10.005 sleeps 0.011 s. One that gets here at 10.500 goes on at once and counts
        // from there, without hurrying through the missed frames.
        nextFrame = std::max(nextFrame + director().frameInterval(), now);
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
        // Given no event to fill, SDL leaves the one that ended the wait in the queue, where the
        // loop in run() finds it.
        if (director().isIdle())
            SDL_WaitEventTimeout(nullptr, idleMilliseconds);
    }

    /// SDL reports the first finger on a touch screen as the left mouse button.
    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: quitting = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                director().touchBegan(desktop.toView(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: director().touchMoved(desktop.toView(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                director().touchEnded(desktop.toView(event.button.x, event.button.y));
            break;
        case SDL_TEXTINPUT:
        case SDL_KEYDOWN: handleTyping(event); break;
        case SDL_RENDER_DEVICE_RESET:
            // Must come before the next draw, which would otherwise use textures that the device
            // has lost.
            desktop.forgetTextures();
            director().invalidate();
            break;
        default: break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: director().invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: director().touchCancelled(); break;
        default: break;
        }
    }

    void setMinimised(bool now)
    {
        // A window can be maximised without having been minimised, and that must not count as a
        // return to the foreground.
        if (now == minimised)
            return;
        minimised = now;
        if (minimised)
            application.enterBackground();
        else
            application.enterForeground();
    }

    static void handleTyping(const SDL_Event& event)
    {
        // Asked anew for each event, since the one before may have closed the field.
        const auto field = director().keyboardTarget();
        if (!field)
            return;
        // Characters come as text input, already composed by the keyboard layout. The key presses
        // that go with them are used for editing keys alone, or letters would count twice.
        if (event.type == SDL_TEXTINPUT) {
            field->insert(event.text.text);
            return;
        }
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_BACKSPACE)
            field->deleteBackward();
        else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.key.repeat)
            field->detachWithIME();
    }

    Application& application;
    Desktop& desktop;
    double nextFrame = 0;
    bool minimised = false;
    bool quitting = false;
};

} // namespace

void runMainLoop(Application& application, Desktop& desktop)
{
    MainLoop(application, desktop).run();
}

} // namespace korvash
