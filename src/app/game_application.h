// The game's application object: what happens at launch, and when the game is put aside and taken up again.
#pragma once

#include "engine/application.h"

namespace korvash {

class GameApplication : public Application {
public:
    void launch() override;
    void enterBackground() override;
    void enterForeground() override;
    GraphicsAttributes graphicsAttributes() const override;

    /// The launch up to the first scene: the view, the settings, a new game's state and the tables.
    void prepare() const;
};

} // namespace korvash
