#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"

namespace sous {

/// A number drawn anew for each particle.
struct Spread {
  float min = 0;
  float max = 0;
};

/// Lengths are in reference pixels, angles in degrees counter-clockwise from the right.
struct Emitter {
  /// Each particle takes one of each at random; no colours means white.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  /// Particles at the start of each run, and for each second of it.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  /// The box around the node in which particles are born.
  Vec2 area{};
  Spread lifetime{1, 1};
  Spread speed;
  Spread direction{0, 360};
  Spread scale{1, 1};
  Spread rotation;
  Spread spin;
  Vec2 gravity{};
  /// The share of its speed that a particle loses in a second, roughly.
  float drag = 0;
  /// Times its first scale, at the end of its life.
  float endScale = 1;
  /// Shares of its life.
  float fadeIn = 0;
  float fadeOut = 0.4f;
};

/// Plays from the start whenever it is enabled. Its node's space is in reference pixels, so in the
/// world it goes under a `WorldCanvas`.
class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(Emitter emitter) : emitter(std::move(emitter)) {}

  /// Starts a run; particles of an earlier one live on.
  void Play();
  /// Ends the run; its particles live on.
  void Stop() { emitting = false; }
  float Duration() const { return emitter.duration; }
  void Paint(Painter& painter) override;

  Emitter emitter;
  bool playOnEnable = true;

 private:
  struct Particle {
    Sprite sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float scale;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnUpdate() override;
  void Emit(int count);

  std::vector<Particle> particles;
  float runTime = 0;
  float owed = 0;
  bool emitting = false;
};

}  // namespace sous
