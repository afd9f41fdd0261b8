// The game as the machine sees it: something that is launched, put aside and taken up again.
#pragma once

#include "engine/platform.h"

namespace korvash {

/// All calls come between frames.
class Application {
public:
    virtual ~Application() = default;

    /// Opens the view and runs the first scene.
    virtual void launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual GraphicsAttributes graphicsAttributes() const = 0;
};

} // namespace korvash
