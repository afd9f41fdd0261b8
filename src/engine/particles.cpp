/*
 * Runs a particle effect frame by frame. The constructor reads the effect's figures and turns on
 * update(), which ages and moves the particles, drops the spent ones and then adds new ones.
 * Random choices are made at birth and stored in the particle, so draw() derives size and opacity
 * from age alone.
 */
#include "engine/particles.h"

#include "engine/director.h"
#include "engine/property_list.h"

#include <cmath>

namespace korvash {

ParticleSystem::ParticleSystem(const std::string& file)
{
    const PropertyList effect(file);
    frame = director().atlas().frame(effect.value("frame").child_value());
    maxParticles = effect.value("maxParticles").text().as_uint();
    lifespan = {effect.number("lifespan"), effect.number("lifespanVariance")};
    speed = {effect.number("speed"), effect.number("speedVariance")};
    finishSize = {effect.number("finishSize"), effect.number("finishSizeVariance")};
    angleVariance = effect.number("angleVariance");
    startSize = effect.number("startSize");
    startOpacity = effect.number("startOpacity");
    scheduleUpdate();
}

float ParticleSystem::pick(Spread spread)
{
    // A mean of 2 with a variance of 0.5 gives values from 1.5 to 2.5, evenly spread.
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(scatter);
}

void ParticleSystem::addParticle()
{
    if (particles.size() >= maxParticles)
        return;
    const Vec2 direction = heading(pick({angle, angleVariance}));
    // The source is given in the parent's coordinates but particles are kept in the node's own,
    // hence the inverse. The velocity is already in the node's own.
    particles.push_back({.place = toParent().inverse().point(sourcePosition),
                         .velocity = direction * pick(speed),
                         .lifespan = pick(lifespan),
                         .finishSize = pick(finishSize)});
}

void ParticleSystem::update(float seconds)
{
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.place = particle.place + particle.velocity * seconds;
    }
    // Spent particles go before new ones come, so that their places under the limit are free again
    // in this frame.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    // The fraction left over is carried to the next frame: at 6 a second, a frame of 0.25 s adds
    // 1.5, so one is born now and two in the next. Births refused at the limit are used up as
    // well, so no backlog builds up.
    for (due += emissionRate * seconds; due >= 1; due -= 1)
        addParticle();
}

void ParticleSystem::draw(DrawList& list, const Transform& toScreen) const
{
    const Image& atlas = *director().atlas().image();
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.lifespan;
        const float width = std::lerp(startSize, particle.finishSize, share);
        // Puffs are round, so they are drawn upright wherever the emitter points.
        const Transform upright{
            {toScreen.xAxis.length(), 0}, {0, toScreen.yAxis.length()}, toScreen.point(particle.place)};
        // Halfway through its life, a particle that started at opacity 200 is drawn at 100. The
        // node's own opacity plays no part.
        const auto faded = static_cast<std::uint8_t>(startOpacity * (1 - share));
        list.add(atlas, frame, {{-width / 2, -width / 2}, {width, width}}, upright, {color, faded});
    }
}

} // namespace korvash
