/*
 * Spawns particles with random values from the emitter's spreads, moves them in every update and
 * paints them in the node's space, with size and opacity following their age. Play begins a run
 * with a burst, and updates then add particles at the emitter's rate until the duration is over.
 * Particles already out keep moving after emission ends, until their lifetime is up or the
 * component is enabled again.
 */
#include "engine/draw/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/draw/painter.h"

namespace sous {
namespace {

float Draw(Spread spread) { return Random::Cosmetic().Range(spread.min, spread.max); }

template <class T>
T DrawFrom(const std::vector<T>& choices) {
  return choices.empty() ? T{}
                         : choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

/// Rises from 0 to 1 over the first `share` of the way.
float Ramp(float way, float share) { return share > 0 ? std::min(way / share, 1.0f) : 1; }

}  // namespace

void ParticleSystem::Play() {
  emitting = true;
  runTime = 0;
  Emit(emitter.burst);
}

void ParticleSystem::Paint(Painter& painter) {
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    const float scale = particle.scale * std::lerp(1.0f, emitter.endScale, life);
    // With a fade-in of 0.2, a particle at 0.1 of its life has half its opacity; a share of 0
    // means no fade.
    const float alpha = Ramp(life, emitter.fadeIn) * Ramp(1 - life, emitter.fadeOut);
    painter.DrawTransformed(particle.sprite,
                            MakeTransform(particle.position, particle.rotation, Vec2(scale)),
                            particle.color.WithAlpha(particle.color.a * alpha));
  }
}

void ParticleSystem::OnEnable() {
  particles.clear();
  emitting = false;
  if (playOnEnable) Play();
}

void ParticleSystem::OnUpdate() {
  const float delta = Time().delta;
  // Exponential, so two half steps slow a particle as much as one whole step, whatever the frame
  // rate.
  const float damping = std::exp(-emitter.drag * delta);
  for (Particle& particle : particles) {
    particle.age += delta;
    particle.velocity = (particle.velocity + emitter.gravity * delta) * damping;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
  }
  std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });

  if (!emitting) return;
  float due = 0;
  // Carries the fraction over: at 50 a second and frames of 0.016 s, 0.8 is owed, then 1.6, which
  // emits one and keeps 0.6.
  owed = std::modf(owed + emitter.rate * delta, &due);
  Emit(static_cast<int>(due));
  runTime += delta;
  // Looping goes through Play, so each round starts with the burst again.
  if (runTime >= emitter.duration) emitter.loop ? Play() : Stop();
}

void ParticleSystem::Emit(int count) {
  constexpr Spread kAcross{-0.5f, 0.5f};
  for (int i = 0; i < count; ++i) {
    // Speed is drawn along the x axis and then turned by the random direction.
    const Transform heading = MakeTransform({}, Draw(emitter.direction));
    particles.push_back({.sprite = DrawFrom(emitter.sprites),
                         .color = DrawFrom(emitter.colors),
                         .position = emitter.area * Vec2{Draw(kAcross), Draw(kAcross)},
                         .velocity = Apply(heading, Vec2(Draw(emitter.speed), 0)),
                         .scale = Draw(emitter.scale),
                         .rotation = Draw(emitter.rotation),
                         .spin = Draw(emitter.spin),
                         .lifetime = Draw(emitter.lifetime)});
  }
}

}  // namespace sous
