/*
 * Describes three short effects as templates: a swinging hammer, a burst of glass and a spray of
 * sparks. Each template holds a function that fits out the spawned root, and gives that root a
 * timer that removes it with all its children. The timers have to last as long as what they show,
 * so a change to an animation or a particle lifetime may need a change to the interval too.
 */
#include "content/jobs/break_in_effects.h"

#include "content/art/materials.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/animator.h"
#include "gameplay/world/auto_destory.h"

namespace Kerbside::BreakInEffects {
namespace {

constexpr Vec3 Falling{0, -9.8f, 0};

// The static is generated on the first call and shared by later ones, so repeated break-ins do not
// paint it again.
SharedTexture Shard() {
  static const SharedTexture shard =
      Texture::Generate({32, 32}, Texture::Use::Picture, [](Vec2 uv) {
        // Three slanted lines enclose the splinter. The point (0.5, 0.5) is inside, being above
        // 0.2 and below both 0.95 and 1.25; (0.1, 0.5) is outside, as it is above 0.19.
        const bool isInside =
            uv.y > 0.05f + 0.3f * uv.x && uv.y < 1.9f * uv.x && uv.y < 2.3f - 2.1f * uv.x;
        return WithOpacity(Colors::White, isInside ? 1 : 0);
      });
  return shard;
}

}  // namespace

// The glass has already gone when it appears, so it begins just short of the blow.
ObjectTemplate Hammer() {
  return {"Hammer", [](SceneObject& root) {
            // The handle starts at the model's origin, so the rotation in `swing` turns the hammer
            // about the end of its grip.
            constexpr float Handle = 0.42f;
            MeshBuilder mesh;
            mesh.Paint(Rgb(0xD8A060))
                .Glow(Rgb(0x403018))
                .Cylinder({}, {0, Handle, 0}, 0.02f, 0.016f, 6);
            mesh.Paint(Rgb(0xB8C0D0))
                .Glow(Rgb(0x303440))
                .Cylinder({0, Handle, -0.03f}, {0, Handle, 0.09f}, 0.03f, 0.034f, 8)
                .Cylinder({0, Handle, -0.03f}, {0, Handle - 0.04f, -0.13f}, 0.028f, 0.006f, 4,
                          Shading::Flat);
            // The animation moves this child and leaves the root at the pose where it was spawned,
            // so the offsets below are relative to that pose.
            SceneObject& hammer = root.AddChild("Model");
            hammer.Add<Model>(mesh.Build(), Materials::Matt());
            const auto swing = [](SceneObject& self, float share) {
              constexpr float Blow = 0.12f;
              // Reach climbs from 0 to 1 in the first 0.12 of the time, about 0.1 s, holds until
              // 0.3, then eases back to 0. At a share of 0.65 it is 0.5. The pitch goes from -25
              // to 45 degrees with it.
              const float reach =
                  share < Blow ? share / Blow : 1 - glm::smoothstep(0.3f, 1.0f, share);
              self.SetLocalPosition(
                  {0.3f - 0.08f * reach, -0.4f + 0.1f * reach, -0.55f + 0.3f * reach});
              self.SetLocalRotation(FromEuler({-25 + 70 * reach, -30, 14}));
            };
            // The easing is linear because `swing` does its own timing. The 0.8 s here and in the
            // timer below belong together.
            hammer.Add<Animator>().Once({0.8f, swing, Easing::Linear});
            root.Add<AutoDestory>().Interval = 0.8f;
          }};
}

ObjectTemplate FlyingGlass() {
  return {"WindowParticle", [](SceneObject& root) {
            ParticleSettings glass{.Burst = 110,
                                   .Lifetime = {0.45f, 0.75f},
                                   .Speed = {0.5f, 2.8f},
                                   .Spread = 180,
                                   .Acceleration = Falling,
                                   .StartSize = 0.06f,
                                   .EndSize = 0.04f,
                                   .StartColor = Rgb(0xE0F4FF, 0.95f),
                                   .EndColor = Rgb(0x98C4E8, 0.6f)};
            glass.Look.Pattern = Shard();
            root.Add<ParticleEmitter>(glass);
            // Longer than the longest particle lifetime, 0.75 s, so the shards fade out before the
            // root goes.
            root.Add<AutoDestory>().Interval = 2;
          }};
}

ObjectTemplate Sparks() {
  return {"Spark", [](SceneObject& root) {
            // In the 0.5 s that the root lasts, the rate adds about 35 sparks to the burst of 30.
            // With a quarter of gravity, a spark falls about 0.2 in its longest life of 0.4 s,
            // where full gravity would give 0.8.
            ParticleSettings sparks{.Burst = 30,
                                    .Rate = 70,
                                    .Lifetime = {0.15f, 0.4f},
                                    .Speed = {0.2f, 0.9f},
                                    .Spread = 100,
                                    .Acceleration = Falling * 0.25f,
                                    .StartSize = 0.01f,
                                    .EndSize = 0.004f,
                                    .StartColor = Rgb(0xFFF8D0),
                                    .EndColor = Rgb(0xFF8020, 0.5f),
                                    .Streak = 0.04f};
            sparks.Look.Blending = Blend::Additive;
            root.Add<ParticleEmitter>(sparks);
            root.Add<AutoDestory>().Interval = 0.5f;
          }};
}

}  // namespace Kerbside::BreakInEffects
