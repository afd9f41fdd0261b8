// A stream of small pictures that drift, grow and fade, as a property list describes them.
#pragma once

#include "engine/node.h"

#include <random>
#include <string>

namespace korvash {

/// Its particles live in its own coordinates, so they move, turn and scale with it.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);

    Vec2 sourcePosition;    ///< where particles are born, in the parent's coordinates
    float angle = 0;        ///< where they head, in degrees anticlockwise from the right
    float emissionRate = 0; ///< per second

    /// Adds one now, unless there are already as many as the effect allows.
    void addParticle();

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const Transform& toScreen) const override;

private:
    /// A mean, and how far one particle may differ from it either way.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    struct Particle {
        Vec2 place;
        Vec2 velocity;
        float age = 0;
        float lifespan = 0;
        float finishSize = 0;
    };

    float pick(Spread spread);

    Rect frame;
    std::size_t maxParticles = 0;
    Spread lifespan;
    Spread speed;
    Spread finishSize;
    float angleVariance = 0;
    float startSize = 0;
    float startOpacity = 0;

    std::vector<Particle> particles;
    float due = 0;
    std::minstd_rand scatter; ///< its own, so that smoke never uses up the game's rolls
};

} // namespace korvash
