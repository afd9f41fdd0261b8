// The keypad on which every amount, count and number of months is entered.
#pragma once

#include "engine/callback.h"
#include "engine/label.h"

namespace korvash {

/// Ignores "=" until the number lies in its range. Then it reports with the number as its own tag, and leaves the
/// number standing on the page; the handler removes the keypad.
class Input : public Layer {
public:
    /// The number comes to stand level with a line of text at this design position. An empty range takes `minimum`.
    static std::shared_ptr<Input> createWithPosition(Vec2 position, int minimum, int maximum, TargetCallback callback);

    Input(int minimum, int maximum, TargetCallback callback);

    const int minimum;
    const int maximum;

private:
    void initWithPosition(Vec2 corner);
    void addKeys();
    void buttonCallback(int key);
    void accept();

    int value = 0;
    std::shared_ptr<Label> display;
    TargetCallback callback;
};

} // namespace korvash
