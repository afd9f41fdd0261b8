// The tree that every screen is made of. A node is placed in its parent, owns its children and may run actions.
#pragma once

#include "engine/action.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

#include <memory>
#include <vector>

namespace korvash {

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Vec2 position;      ///< of the anchor, in the parent's coordinates
    Vec2 anchor;        ///< the point that is placed, scaled and turned about: (0, 0) bottom left, (1, 1) top right
    Size size;          ///< before scaling
    Vec2 scale{1, 1};   ///< also scales the children
    float rotation = 0; ///< degrees clockwise
    Color color;        ///< tints this node only
    std::uint8_t opacity = 255; ///< of this node only
    bool visible = true;        ///< a hidden node hides its children and takes no touch
    int tag = 0;

    void setScale(float factor) { scale = {factor, factor}; }
    /// Scales each axis so that the node comes out at this size.
    void stretchTo(Size wanted) { scale = {wanted.width / size.width, wanted.height / size.height}; }
    Size scaledSize() const { return {size.width * scale.x, size.height * scale.y}; }

    Transform toParent() const;
    Transform toScreen() const;
    /// In the parent's coordinates.
    Rect boundingBox() const { return toParent().bounds({{}, size}); }
    Vec2 fromScreen(Vec2 point) const { return toScreen().inverse().point(point); }

    /// Children are drawn by z-order, then in the order of adding; those below 0 lie behind the node itself.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child, int zOrder = 0)
    {
        adopt(child, zOrder);
        return child;
    }

    /// Stops all actions of the node and its children. It stays alive until the frame ends, so a button's handler may
    /// remove the button. Removing twice is harmless.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return owner; }
    /// Back to front.
    const std::vector<std::shared_ptr<Node>>& children() const { return members; }
    bool isWithin(const Node& ancestor) const;

    /// The action starts on the next frame in which the node is part of the running scene.
    void run(Action action, int actionTag = 0);
    void stopAction(int actionTag);
    void stopAllActions();

    /// Has update() called on every frame, after the frame's actions.
    void scheduleUpdate() { updating = true; }
    void unscheduleUpdate() { updating = false; }

    /// The topmost drawn node that takes a touch at this point of the screen.
    Node* touchTarget(Vec2 point);

    /// Adds this node and its children to the frame.
    void render(DrawList& list, const Transform& parentToScreen) const;

protected:
    virtual void update(float /*seconds*/) {}
    virtual void draw(DrawList&, const Transform& /*toScreen*/) const {}

    // Touches come one at a time, in screen coordinates. The node that takes one keeps it until it ends.
    virtual bool takesTouch(Vec2 /*point*/) const { return false; }
    /// The finger has come down on this node, has slid off it or back onto it, or is gone.
    virtual void onPressed(bool /*pressed*/) {}
    /// The finger was lifted while still on this node.
    virtual void onTap(Vec2 /*point*/) {}

private:
    friend class Director;

    void adopt(std::shared_ptr<Node> child, int zOrder);
    void stopActionsBelow();
    void collectBusy(std::vector<std::shared_ptr<Node>>& busy);
    void advanceActions(float seconds);

    Node* owner = nullptr;
    int z = 0;
    bool updating = false;
    std::vector<std::shared_ptr<Node>> members;
    std::vector<std::shared_ptr<RunningAction>> actions;
};

/// A plain group of nodes.
class Layer : public Node {};

/// The root of one screen on the director's stack.
class Scene : public Node {
public:
    /// The scene has come to the top of the stack, for the first time or again.
    virtual void onEnter() {}
};

/// Makes a node. One with an init() has it called once it is whole, when its overrides are in place.
template <class T, class... Arguments>
std::shared_ptr<T> create(Arguments&&... arguments)
{
    auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    if constexpr (requires { node->init(); })
        node->init();
    return node;
}

/// Makes a scene that holds one layer.
template <class T, class... Arguments>
std::shared_ptr<Scene> createScene(Arguments&&... arguments)
{
    auto scene = create<Scene>();
    scene->add(create<T>(std::forward<Arguments>(arguments)...));
    return scene;
}

} // namespace korvash
