/*
 * Draws the world for one camera: shadow maps first, then opaque items, the sky and blended items.
 * DrawMesh compares each item with the last and passes on only changed state, through UseMaterial
 * and UseProgram, which compiles shader variants when first needed. A view number tells each
 * variant whether it already has the uniforms of the camera and the air, which SetView sends.
 */
#include "engine/render/gl/world_pass.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/format.h"
#include "engine/render/sky.h"

namespace Kerbside {
namespace {

// The position in this table is also that in MapUniforms and _shadows. With a single map, it is
// the static casters that get shadows.
constexpr Casters CastersOfMap[] = {Casters::Static, Casters::Moving};
constexpr const char* MapUniforms[][2] = {{"uStaticShadows", "uWorldToStaticMap"},
                                          {"uMovingShadows", "uWorldToMovingMap"}};

// Scale and offset that turn a depth into 0 at `from` and 1 at `to`.
Vec2 Ramp(float from, float to) { return Vec2(1, -from) / std::max(to - from, 1e-3f); }

// Blended surfaces are tested against depth but do not write it, so they cannot hide what is drawn
// after them. The last two factors leave the opacity of the framebuffer as it was cleared.
void SetBlending(Blend blend) {
  SetEnabled(GL_BLEND, blend != Blend::Opaque);
  glDepthMask(blend == Blend::Opaque);
  glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                      GL_ZERO, GL_ONE);
}

}  // namespace

void WorldPass::Draw(RenderScene& scene, const Camera& camera, int shadowMaps, GLuint framebuffer) {
  const View view{camera, scene.Air(), std::min(shadowMaps, MostShadowMaps)};
  // This comes first because it can bind another framebuffer and change the viewport, depth and
  // culling state, which is set again below.
  UpdateShadows(scene, view);
  // A new number makes the view uniforms in each variant out of date. Forgetting the last item
  // makes the first one set its material and matrix afresh.
  ++_viewNumber;
  _last = {};
  _resources.BeginPass();

  const PixelSize corner = camera.PixelViewport().Min;
  const PixelSize size = camera.PixelViewport().Size();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
  // Clearing obeys the scissor, so a camera with part of the screen clears only that part.
  SetEnabled(GL_SCISSOR_TEST, !camera.FillsScreen());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Blended items of an earlier view may have left the mask off, and then depth would not be
  // cleared.
  glDepthMask(GL_TRUE);
  const Color background = camera.Background.value_or(view.Air.Horizon);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  scene.CollectVisible(camera, _items);
  auto item = _items.begin();
  // Relies on the opaque items being first in the list. One that came after a blended item would
  // be drawn after the sky.
  for (; item != _items.end() && item->Surface->Blending == Blend::Opaque; ++item)
    DrawMesh(view, *item);
  if (!camera.Background) DrawSky(view);  // now, so that only what shows of it is shaded
  for (; item != _items.end(); ++item) DrawMesh(view, *item);
}

void WorldPass::UpdateShadows(RenderScene& scene, const View& view) {
  for (int map = 0; map < view.ShadowMaps; ++map) {
    // Maps take units 1 and up. The unit is chosen before a map is made, as its constructor binds
    // a texture. Unit 0 is active again at the end, for the patterns of materials.
    glActiveTexture(GL_TEXTURE1 + map);
    if (!_shadows[map]) _shadows[map].emplace(CastersOfMap[map], _shadowSource, _resources);
    _shadows[map]->Update(scene, view.Eye);
    glBindTexture(GL_TEXTURE_2D, _shadows[map]->Depths());
  }
  glActiveTexture(GL_TEXTURE0);
}

void WorldPass::DrawSky(const View& view) {
  // The mesh is built again only when the air differs from that of the last sky.
  if (_skyAir != view.Air) {
    _sky.Edit([&](Geometry& geometry) { geometry = BuildSky(view.Air); });
    _skyAir = view.Air;
  }
  // Static, because _last still points to it after this method returns.
  static const Material sky{.Name = "Sky", .IsLit = false, .IsTwoSided = true};
  const Mat4 matrix =
      glm::scale(glm::translate(Mat4(1), view.Eye.Object().Position()), Vec3(view.Eye.Far * 0.9f));
  // Puts the sky at the farthest depth, whatever its geometry. It passes GL_LEQUAL where the
  // cleared 1 remains, and fails behind anything nearer.
  glDepthRangef(1, 1);
  DrawMesh(view, {&_sky, &sky, &matrix}, false);
  glDepthRangef(0, 1);
}

// Most draws differ from the one before in their mesh alone, and every change of state costs.
void WorldPass::DrawMesh(const View& view, const DrawItem& item, bool isFogged) {
  // Surfaces and matrices are compared by address, not by content. A new material sends the matrix
  // again too, since it may bring another program.
  const bool isNewMaterial = item.Surface != _last.Surface;
  if (isNewMaterial) UseMaterial(view, *item.Surface, isFogged);
  if (isNewMaterial || item.Matrix != _last.Matrix) {
    const Mat4 matrix = item.Matrix ? *item.Matrix : Mat4(1);
    glFrontFace(IsMirroring(matrix) ? GL_CCW : GL_CW);
    _program->Set("uModel", matrix);
    // Sent only along with the matrix, so consecutive items that share a surface and a matrix must
    // share their lamp light.
    _program->Set("uLampLight", item.LampLight);
    _program->Set("uNormalMatrix", NormalMatrix(matrix));
  }
  _last = item;
  _resources.Draw(*item.Shape);
}

void WorldPass::UseMaterial(const View& view, const Material& material, bool isFogged) {
  SetBlending(material.Blending);
  SetEnabled(GL_CULL_FACE, !material.IsTwoSided);
  if (material.Pattern) _resources.Bind(*material.Pattern);

  // Uniforms go to the program in use, so this must come before they are set.
  const GlProgram& program = UseProgram(view, material);
  program.Set("uTint", material.Tint);
  program.Set("uEmission", Vec3(material.Emission));
  program.Set("uLit", material.IsLit ? 1.0f : 0.0f);
  program.Set("uIsTwoSided", material.IsTwoSided ? 1 : 0);
  program.Set("uGloss", material.Gloss);
  program.Set("uGlowsWhereClear", material.GlowsWhereClear ? 1.0f : 0.0f);
  // Fog swallows light, where it veils everything else.
  program.Set("uFogColor", material.Blending == Blend::Additive ? Vec3(0) : Vec3(view.Air.Horizon));
  // Fog from 100 to 300 gives a scale of 0.005 and an offset of -0.5, which makes 0.5 at a
  // distance of 200. Two zeros give none at any distance.
  program.Set("uFog", isFogged ? Ramp(view.Air.FogStart, view.Air.FogEnd) : Vec2(0));
  _program = &program;
}

const GlProgram& WorldPass::UseProgram(const View& view, const Material& material) {
  // Unlit materials share the variants without shadow maps, whatever the view asks for.
  const int maps = material.IsLit ? view.ShadowMaps : 0;
  const bool isTextured = material.Pattern != nullptr;
  const bool isGlossy = material.Gloss > 0;
  Variant& variant = _variants[maps][isTextured][isGlossy];
  if (!variant.Program) {
    variant.Program.emplace(_source, Format("#define SHADOW_MAPS {0}\n{1}{2}", maps,
                                            isTextured ? "#define TEXTURED\n" : "",
                                            isGlossy ? "#define GLOSSY\n" : ""));
  }
  variant.Program->Use();
  // Uniforms stay with their program, so each variant needs these once per view, however many
  // materials use it.
  if (variant.ViewNumber != _viewNumber) SetView(*variant.Program, view);
  variant.ViewNumber = _viewNumber;
  return *variant.Program;
}

void WorldPass::SetView(const GlProgram& program, const View& view) const {
  const Atmosphere& air = view.Air;
  program.Set("uWorldToClip", view.Eye.WorldToClip());
  program.Set("uEye", view.Eye.Object().Position());
  program.Set("uToSun", air.SunDirection());
  program.Set("uSunlight", Vec3(air.Sunlight));
  program.Set("uSkyLight", Vec3(air.SkyLight));
  program.Set("uGroundLight", Vec3(air.GroundLight));
  program.Set("uHorizon", Vec3(air.Horizon));
  program.Set("uZenith", Vec3(air.Zenith));

  Vec2 texelSizes;
  for (int map = 0; map < view.ShadowMaps; ++map) {
    // UpdateShadows has already made each map below this count.
    const ShadowMap& shadows = *_shadows[map];
    const auto& [sampler, worldToMap] = MapUniforms[map];
    // The same unit that UpdateShadows bound the map to.
    program.Set(sampler, 1 + map);
    program.Set(worldToMap, shadows.WorldToMap());
    if (CastersOfMap[map] == Casters::Static) {
      // Static shadows fade over the last part of the reach: with 79 metres, from 55.3 to 79.
      program.Set("uStaticFade", Ramp(0.7f * shadows.Reach(), shadows.Reach()));
    }
    texelSizes[map] = shadows.TexelSize();
  }
  program.Set("uShadowTexels", texelSizes);
}

}  // namespace Kerbside
