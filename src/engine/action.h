// Things that happen to a node over time:
//     figure->run(sequence({moveTo(0.5f, cell, Ease::Sine), call([this] { nextStep(); })}));
#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace korvash {

class Node;

/// A script of steps that run one after the other. It is a value: one action may run on many nodes.
struct Action {
    /// Puts the node where it is after this share of the step, from 0 to 1.
    using Progress = std::function<void(float)>;

    struct Step {
        float seconds = 0;
        /// Called when the step's turn comes. A step that changes something gradually returns how.
        std::function<Progress(Node&)> begin;
    };

    std::vector<Step> steps;
    bool repeats = false;
};

enum class Ease { Linear, Sine };

Action moveTo(float seconds, Vec2 target, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 distance, Ease ease = Ease::Linear);
/// Turns the short way round.
Action rotateTo(float seconds, float degrees);
Action fadeIn(float seconds, Ease ease = Ease::Linear);
Action fadeOut(float seconds, Ease ease = Ease::Linear);
Action show();
Action hide();
Action delay(float seconds);
Action call(std::function<void()> function);
/// A delay, then a call.
Action after(float seconds, std::function<void()> function);
Action sequence(std::initializer_list<Action> actions);
/// Only the outermost action repeats, and it must take some time.
Action repeatForever(Action action);

struct AnimationFrame {
    std::string name; ///< of an atlas frame
    float seconds = 0;
};

/// Shows the frames in turn on a sprite, which keeps the last one.
Action animate(const std::vector<AnimationFrame>& frames);

/// An action on its way through one node.
class RunningAction {
public:
    RunningAction(Action action, Node& node, int tag);

    void advance(float seconds);
    void stop() { over = true; }
    bool isOver() const { return over; }
    int tag() const { return actionTag; }

private:
    Action script;
    Node& target;
    int actionTag;
    std::uint64_t startFrame;
    std::size_t current = 0;
    float elapsed = 0; ///< within the current step
    bool begun = false;
    bool over = false;
    Action::Progress progress;
};

} // namespace korvash
