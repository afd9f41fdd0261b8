/*
 * Keeps a tree in which parents own their children and children point back. In a frame,
 * collectBusy() lists the nodes with work, the director steps their actions and then updates them,
 * and render() multiplies transforms on the way down. `members` stays sorted by z, which render()
 * and touchTarget() need to tell the children behind a node from those in front.
 */
#include "engine/node.h"

#include "engine/director.h"

#include <algorithm>
#include <cassert>

namespace korvash {

Node::Node() = default;

Node::~Node()
{
    // A child that is also held elsewhere outlives its parent and must not keep a dangling
    // pointer.
    for (const auto& child : members)
        child->owner = nullptr;
}

Transform Node::toParent() const
{
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    if (rotation != 0) {
        // heading() counts anticlockwise and `rotation` clockwise, so a rotation of 90 points the
        // x axis down.
        const Vec2 right = heading(-rotation);
        result = {right * scale.x, Vec2{-right.y, right.x} * scale.y, {}};
    }
    result.origin = position - result.direction({anchor.x * size.width, anchor.y * size.height});
    return result;
}

Transform Node::toScreen() const
{
    return owner ? owner->toScreen() * toParent() : toParent();
}

void Node::adopt(std::shared_ptr<Node> child, int zOrder)
{
    assert(child && !child->owner);
    child->owner = this;
    child->z = zOrder;
    // Among equals the newcomer goes last, and so is drawn on top.
    const auto place = std::ranges::upper_bound(members, zOrder, {}, [](const auto& member) { return member->z; });
    members.insert(place, std::move(child));
}

void Node::removeFromParent()
{
    if (!owner)
        return;
    stopActionsBelow();
    // The parent may hold the last reference, so this one carries the node through the erase. The
    // director then keeps it until the frame ends, since its own update may be running.
    const auto self = shared_from_this();
    std::erase(owner->members, self);
    owner = nullptr;
    director().keepUntilFrameEnds(self);
}

void Node::removeAllChildren()
{
    while (!members.empty())
        members.back()->removeFromParent();
}

bool Node::isWithin(const Node& ancestor) const
{
    return this == &ancestor || (owner && owner->isWithin(ancestor));
}

void Node::run(Action action, int actionTag)
{
    actions.push_back(std::make_shared<RunningAction>(std::move(action), *this, actionTag));
}

void Node::stopAction(int actionTag)
{
    for (const auto& action : actions) {
        if (action->tag() == actionTag)
            action->stop();
    }
}

void Node::stopAllActions()
{
    for (const auto& action : actions)
        action->stop();
}

void Node::stopActionsBelow()
{
    stopAllActions();
    for (const auto& child : members)
        child->stopActionsBelow();
}

void Node::collectBusy(std::vector<std::shared_ptr<Node>>& busy)
{
    if (updating || !actions.empty())
        busy.push_back(shared_from_this());
    for (const auto& child : members)
        child->collectBusy(busy);
}

// The count is taken before the walk, so an action started during it gets its first step in a
// later frame.
void Node::advanceActions(float seconds)
{
    // An action may start further ones on this node, so the list grows while it is walked.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = actions.size(); index < count; ++index)
        actions[index]->advance(seconds);
    std::erase_if(actions, [](const auto& action) { return action->isOver(); });
}

Node* Node::touchTarget(Vec2 point)
{
    if (!visible)
        return nullptr;
    // Runs against the drawing order: with children at z -1, 0 and 2, it asks 2, 0, the node
    // itself, then -1.
    auto child = members.rbegin();
    for (; child != members.rend() && (*child)->z >= 0; ++child) {
        if (Node* target = (*child)->touchTarget(point))
            return target;
    }
    if (takesTouch(point))
        return this;
    for (; child != members.rend(); ++child) {
        if (Node* target = (*child)->touchTarget(point))
            return target;
    }
    return nullptr;
}

void Node::render(DrawList& list, const Transform& parentToScreen) const
{
    if (!visible)
        return;
    const Transform transform = parentToScreen * toParent();
    auto child = members.begin();
    for (; child != members.end() && (*child)->z < 0; ++child)
        (*child)->render(list, transform);
    draw(list, transform);
    for (; child != members.end(); ++child)
        (*child)->render(list, transform);
}

} // namespace korvash
