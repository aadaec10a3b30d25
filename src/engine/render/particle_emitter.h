#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Kerbside {

class Transform;

// Metres and scaled seconds. A pair is the range that each particle draws its own value from.
struct ParticleSettings {
  // At once when it starts to play, and then in every second until it is stopped.
  int Burst = 0;
  float Rate = 0;
  bool PlaysWhenEnabled = true;
  int MostParticles = 256;

  Vec2 Lifetime{1, 1};
  Vec2 Speed{1, 1};
  // Degrees from the object's Z; 180 is all round.
  float Spread = 20;
  Vec3 Acceleration;
  // The share of its speed that a particle loses in a second, roughly.
  float Drag = 0;

  float StartSize = 0.1f;
  float EndSize = 0.1f;
  Color StartColor = Colors::White;
  Color EndColor = WithOpacity(Colors::White, 0);
  // Drawn as long as its way in this many seconds: for sparks.
  float Streak = 0;
  Material Look{.Name = "Particles",
                .Pattern = Texture::SoftDisc(),
                .Blending = Blend::Transparent,
                .IsLit = false};
};

// Throws out small pictures that face the camera. Once out they live in the world, and no longer
// follow the object. They draw no random numbers from the game.
class ParticleEmitter : public Component {
 public:
  explicit ParticleEmitter(ParticleSettings settings) : Settings(std::move(settings)) {}

  ParticleSettings Settings;

  // Both include the emitters of its children. After Stop, the particles that are out live on.
  void Play();
  void Stop();
  bool IsPlaying() const { return _isPlaying; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  // Its particles as seen from `eye`; good until the next call.
  const Mesh& Facing(const Transform& eye);

 private:
  struct Particle {
    Vec3 Position;
    Vec3 Velocity;
    float Age;  // as a share of its lifetime
    float Lifetime;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  void Begin();
  void Emit();

  RandomStream _random{0};
  std::vector<Particle> _particles;
  bool _isPlaying = false;
  float _owed = 0;  // particles due, of which the whole ones go out with the next frame
  Mesh _mesh;
};

}  // namespace Kerbside
