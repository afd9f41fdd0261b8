// How buttons, keypads, pauses, battles and mazes report back.
#pragma once

#include "engine/node.h"

#include <functional>
#include <type_traits>

namespace korvash {

/// A handler: a lambda, or an object with one of its operations, as in {this, &HotelScene::menuCallback}.
/// It takes what it cares about: the sender (Node&), only the sender's tag (int), or nothing.
class TargetCallback {
public:
    TargetCallback() = default;

    template <class Handler>
    requires(!std::is_same_v<Handler, TargetCallback>) TargetCallback(Handler handler)
        : function([handler = std::move(handler)](Node& sender) {
              if constexpr (std::is_invocable_v<Handler, Node&>)
                  handler(sender);
              else if constexpr (std::is_invocable_v<Handler, int>)
                  handler(sender.tag);
              else
                  handler();
          })
    {
    }

    template <class Target, class Owner, class... Parameter>
    TargetCallback(Target* target, void (Owner::*operation)(Parameter...))
        : TargetCallback([target, operation](Parameter... sender) { (target->*operation)(sender...); })
    {
    }

    void operator()(Node& sender) const
    {
        // A handler often stores the next one in the very slot that it was called from.
        const auto running = function;
        running(sender);
    }

    explicit operator bool() const { return function != nullptr; }

private:
    std::function<void(Node&)> function;
};

} // namespace korvash
