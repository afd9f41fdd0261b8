// Runs the scenes. A frame flows one way: input, handlers, actions and updates, scene changes, draw list, screen.
#pragma once

#include "engine/atlas.h"
#include "engine/frame_pace.h"
#include "engine/node.h"

#include <functional>
#include <optional>
#include <string>

namespace korvash {

class Platform;
class TextField;

class Director {
public:
    /// There is one at a time; director() and platform() lead to it.
    explicit Director(Platform& platform);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // Scene changes take effect when the frame ends. From the request on, the running scene gets no further tap,
    // action or update, so a double tap never pays twice.
    void pushScene(std::shared_ptr<Scene> scene);
    void popScene();
    void replaceScene(std::shared_ptr<Scene> scene);
    /// Starts the game with its first scene.
    void runWithScene(std::shared_ptr<Scene> scene) { pushScene(std::move(scene)); }

    bool isChangingScene() const { return !changes.empty(); }
    /// Null before the first frame.
    Scene* runningScene() const { return stack.empty() ? nullptr : stack.back().get(); }
    std::size_t sceneCount() const { return stack.size(); }

    // The frame loop.
    void setFrameInterval(double seconds);
    /// The one asked for.
    double frameInterval() const { return interval; }
    /// The one at which frames have lately come: longer on a slower screen, and each frame a little early or late.
    double steadyFrameInterval() const { return pace.interval(); }
    void stopAnimation();
    void startAnimation();
    /// Nothing will change on the screen until there is input, so the loop may sleep.
    bool isIdle() const { return stopped || (resting && !isChangingScene()); }
    /// Moves the game on by the time since the last frame.
    void advance();
    /// Shows the running scene, unless it looks just as it did last time.
    void draw();
    /// The screen has lost its picture; the next draw() must not be skipped.
    void invalidate() { shown.reset({}); }
    std::uint64_t frameNumber() const { return frame; }

    // Input, between frames and in screen coordinates.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    /// The text field that typing goes to, if there is one.
    std::shared_ptr<TextField> keyboardTarget() const;
    void giveKeyboardTo(const std::shared_ptr<TextField>& field) { focus = field; }

    /// Writes the screen to a PNG file when the frame ends, then reports whether that worked.
    void captureScreen(std::string path, std::function<void(bool success, const std::string& path)> done);

    Atlas& atlas() { return sprites; }
    void keepUntilFrameEnds(std::shared_ptr<Node> node) { retired.push_back(std::move(node)); }

private:
    friend Platform& platform();

    struct SceneChange {
        bool pops = false;
        std::shared_ptr<Scene> pushes;
    };

    struct Capture {
        std::string path;
        std::function<void(bool, const std::string&)> done;
    };

    Node* touchTarget(Vec2 point) const;
    bool animate(float seconds);
    void changeScenes();
    void takeCaptures();
    void compose();

    Platform& machine;
    Atlas sprites;

    std::vector<std::shared_ptr<Scene>> stack;
    std::vector<SceneChange> changes;
    std::vector<std::shared_ptr<Node>> busy;
    std::vector<std::shared_ptr<Node>> retired;
    std::vector<Capture> captures;

    double interval = 1.0 / 60;
    FramePace pace{interval};
    std::optional<double> lastFrameTime;
    std::uint64_t frame = 0;
    bool stopped = false;
    bool resting = false;

    std::shared_ptr<Node> touched;
    std::weak_ptr<TextField> focus;
    bool keyboardShown = false;

    DrawList composed;
    DrawList shown;
};

Director& director();

} // namespace korvash
