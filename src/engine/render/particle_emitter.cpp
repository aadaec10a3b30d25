/*
 * Moves, ages and throws out the particles of an emitter, and builds one mesh of quads for them
 * that faces a given eye. Begin and the rate only add to a debt of particles, which OnFrame pays
 * off through Emit. Facing changes nothing but the mesh, so it can serve several cameras in one
 * frame. Disabling forgets both the particles and the debt.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

void ParticleEmitter::Play() {
  for (const auto& emitter : Object().FindAllInChildren<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
  for (const auto& emitter : Object().FindAllInChildren<ParticleEmitter>())
    emitter->_isPlaying = false;
}

void ParticleEmitter::Begin() {
  if (_isPlaying || !IsInPlay()) return;
  // With no rate there is only the burst, and the emitter counts as stopped at once, so that Play
  // can set it off again. The maximum keeps two such calls within a frame from doubling the burst.
  _isPlaying = Settings.Rate > 0;
  _owed = std::max(_owed, static_cast<float>(Settings.Burst));
}

void ParticleEmitter::OnCreate() {
  _random = RandomStream(InstanceId());
  _particles.clear();  // of the original, if this is a copy
  _particles.reserve(Settings.MostParticles);
  _isPlaying = false;
}

void ParticleEmitter::OnEnable() {
  RenderScene::Add(*this);
  if (Settings.PlaysWhenEnabled) Begin();
}

void ParticleEmitter::OnDisable() {
  RenderScene::Remove(*this);
  _particles.clear();
  _isPlaying = false;
  _owed = 0;
}

void ParticleEmitter::OnFrame() {
  const float delta = Clock::Delta();
  // Exponential, so that the loss of speed over a second does not depend on the frame rate.
  const float keptSpeed = std::exp(-Settings.Drag * delta);
  for (Particle& particle : _particles) {
    particle.Velocity = particle.Velocity * keptSpeed + Settings.Acceleration * delta;
    particle.Position += particle.Velocity * delta;
    particle.Age += delta / particle.Lifetime;
  }
  // Written as a negation so that an age that is not a number, from a lifetime and a delta of 0,
  // is removed as well.
  std::erase_if(_particles, [](const Particle& particle) { return !(particle.Age < 1); });

  if (_isPlaying) _owed += Settings.Rate * delta;
  // New particles come after the movement, and so spend their first frame where they were thrown
  // out.
  for (; _owed >= 1 && ParticleCount() < Settings.MostParticles; --_owed) Emit();
  // What found no room is dropped, and only the fraction waits. If 5.5 are due and 2 fit, 0.5
  // remains, not 3.5, so no flood follows when room appears.
  _owed = std::fmod(_owed, 1.0f);
}

void ParticleEmitter::Emit() {
  // Even over the cap of a sphere.
  const float ahead = _random.Between(std::cos(glm::radians(Settings.Spread)), 1);
  const float around = _random.Between(0, glm::two_pi<float>());
  const Vec2 aside = Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - ahead * ahead);
  const float speed = _random.Between(Settings.Speed.x, Settings.Speed.y);
  _particles.push_back({.Position = Object().Position(),
                        .Velocity = Object().Rotation() * Vec3(aside, ahead) * speed,
                        .Age = 0,
                        .Lifetime = _random.Between(Settings.Lifetime.x, Settings.Lifetime.y)});
}

const Mesh& ParticleEmitter::Facing(const Transform& eye) {
  const Vec3 forward = eye.Forward();
  const Vec3 upright = eye.Up();
  _mesh.Edit([&](Geometry& geometry) {
    geometry.Vertices.clear();
    geometry.Indices.clear();
    for (const Particle& particle : _particles) {
      const float radius = glm::mix(Settings.StartSize, Settings.EndSize, particle.Age) / 2;
      const Vec3 trail =
          (particle.Velocity - forward * glm::dot(particle.Velocity, forward)) * Settings.Streak;
      // A particle at rest, or flying straight along the view, has no trail to normalize.
      const Vec3 along = glm::length(trail) > 1e-4f ? glm::normalize(trail) : upright;
      // Half the length of the quad. With a size of 0.1 and a trail of 0.4 it is 0.05 + 0.2, so
      // the quad is 0.5 long and still 0.1 wide.
      const Vec3 up = along * radius + trail / 2.0f;
      const Vec3 right = glm::cross(along, forward) * radius;
      const PackedColor paint =
          Pack(glm::mix(Settings.StartColor, Settings.EndColor, particle.Age));

      const auto first = static_cast<uint32_t>(geometry.Vertices.size());
      for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 corner = particle.Position + right * (2 * uv.x - 1) + up * (2 * uv.y - 1);
        geometry.Vertices.push_back({corner, Axis::Up, uv, paint});
      }
      for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) geometry.Indices.push_back(first + corner);
    }
  });
  return _mesh;
}

}  // namespace Kerbside
