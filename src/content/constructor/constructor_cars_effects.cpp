/*
 * Builds the lamps, smoke and engine note of a garage car. The functions share no state: a lamp
 * joins the scene at once, while smoke comes back as settings or a template, and the note as a
 * clip. Lamps start inactive and neither smoke plays when enabled, so the caller must switch each
 * on.
 */
#include "content/constructor/constructor_cars_effects.h"

#include "content/art/materials.h"
#include "engine/audio/synthesiser.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"

namespace Kerbside::ConstructorCarEffects {

SceneObject& AddLamp(SceneObject& parent, std::string name, Vec3 place, Color light, Vec2 size) {
  SceneObject& lamp = parent.AddChild(std::move(name));
  lamp.SetLocalPosition(place);
  MeshBuilder lens;
  lens.Paint(light).Box({0, 0, -0.03f}, {size, 0.006f});
  MeshBuilder halo;
  // The halo reaches well past the lens: a size of 0.2 by 0.1 gives a halo 0.8 wide and 0.6 high.
  halo.Paint(WithOpacity(light, 0.8f))
      .Quad({-size.x * 2, -size.y * 3, -0.05f}, {-size.x * 2, size.y * 3, -0.05f},
            {size.x * 2, size.y * 3, -0.05f}, {size.x * 2, -size.y * 3, -0.05f});
  lamp.Add<Model>(
      std::vector<ModelPart>{{lens.Build(), Materials::Light()}, {halo.Build(), Materials::Halo()}},
      ModelSettings{.CastsShadow = false});
  lamp.SetActive(false);
  return lamp;
}

// At 16 a second for at most 1.4 seconds, about 22 puffs live at once, within the limit of 48.
ParticleSettings ExhaustSmoke() {
  return {.Rate = 16,
          .PlaysWhenEnabled = false,
          .MostParticles = 48,
          .Lifetime = {0.8f, 1.4f},
          .Speed = {0.8f, 1.4f},
          .Spread = 14,
          .Acceleration = {0, 0.5f, 0},
          .Drag = 0.6f,
          .StartSize = 0.12f,
          .EndSize = 0.8f,
          .StartColor = Rgb(0xB8B4C0, 0.4f),
          .EndColor = Rgb(0xB8B4C0, 0)};
}

ObjectTemplate SkidSmoke() {
  return {"SkidSmoke", [](SceneObject& root) {
            root.SetLocalRotation(Facing(Axis::Up));
            root.Add<ParticleEmitter>(ParticleSettings{.Rate = 30,
                                                       .PlaysWhenEnabled = false,
                                                       .MostParticles = 40,
                                                       .Lifetime = {0.5f, 0.9f},
                                                       .Speed = {0.4f, 1.1f},
                                                       .Spread = 70,
                                                       .Drag = 0.8f,
                                                       .StartSize = 0.35f,
                                                       .EndSize = 1.4f,
                                                       .StartColor = Rgb(0xD0C8D4, 0.45f),
                                                       .EndColor = Rgb(0xD0C8D4, 0)});
          }};
}

// The slowest tone, at a quarter of the note, decides which notes fit: in half a second 80 hertz
// gives it 10 whole cycles, but 84 would give 10.5 and break the wave where the loop restarts.
SharedClip EngineLoop(int hertz) {
  constexpr double Seconds = 0.5;
  constexpr float Overlap = 0.1f;
  const auto frequency = static_cast<float>(hertz);
  Synthesiser sound(Seconds, Synthesiser::Kind::Loop);
  const Tone tones[] = {
      {.Shape = Wave::Saw, .Frequency = frequency, .LowPass = 800},
      {.Shape = Wave::Square, .Frequency = frequency / 2, .Gain = 0.6f, .LowPass = 380},
      {.Shape = Wave::Saw, .Frequency = frequency * 1.5f, .Gain = 0.25f, .LowPass = 1400},
      // The firing pulses, as a throb at a quarter of the note.
      {.Shape = Wave::Triangle, .Frequency = frequency / 4, .Gain = 0.35f},
      {.Shape = Wave::Noise, .Gain = 0.7f, .LowPass = 520, .HighPass = 70},
  };
  for (Tone tone : tones) {
    // Each tone outlasts the loop by Overlap, 0.6 seconds against 0.5, and its fades take that
    // same 0.1.
    tone.Seconds = Seconds + Overlap;
    tone.Attack = tone.Release = Overlap;
    sound.Add(tone);
  }
  return sound.Finish(0.7f);
}

}  // namespace Kerbside::ConstructorCarEffects
