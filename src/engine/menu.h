// Things to tap.
#pragma once

#include "engine/callback.h"
#include "engine/node.h"

namespace korvash {

/// Calls its handler when a finger that came down on it is lifted on it. It is as large as its normal look, and takes
/// taps even where that is transparent.
class MenuItem : public Node {
public:
    /// Without a pressed look, the normal one stays while the finger is down.
    MenuItem(const std::shared_ptr<Node>& normal, const std::shared_ptr<Node>& pressed, TargetCallback onTap);

    bool enabled = true; ///< a disabled item looks the same and lets taps through

protected:
    bool takesTouch(Vec2 point) const override;
    void onPressed(bool pressed) override;
    void onTap(Vec2 point) override;

private:
    std::shared_ptr<Node> normalLook;
    std::shared_ptr<Node> pressedLook;
    TargetCallback handler;
};

/// A group of items that are shown, hidden and disabled together.
class Menu : public Layer {
public:
    void disableItems();
};

} // namespace korvash
