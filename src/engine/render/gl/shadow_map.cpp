/*
 * Draws the depth of shadow casters as seen from the sun, in a square around the camera. Update
 * compares the scene, sun, layers and eye with those of the last drawing, and returns early if the
 * map still holds. Otherwise it stores them, derives both matrices from them and draws the casters
 * anew.
 */
#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Kerbside {
namespace {

// Metres towards the sun and away from it: at dusk a tower's shadow is long.
constexpr float HalfDepth = 350;

}  // namespace

// The static map spans 190 metres in 1536 texels, about 0.12 metres each, and reaches 95 - 16 =
// 79. The moving one spans 48 in 768, or 0.0625 each.
ShadowMap::ShadowMap(Casters casters, const ShaderSource& source, GlResources& resources)
    : _casters(casters),
      _side(casters == Casters::Static ? 1536 : 768),
      _radius(casters == Casters::Static ? 95 : 24),
      _slack(casters == Casters::Static ? 16 : 0),
      _resources(resources),
      _program(source, "") {
  AllocateDrawTexture(_depths, GL_DEPTH_COMPONENT16, _side, _side);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths, 0);
}

// The map moves by whole texels, or the edges of the shadows would crawl.
Mat4 ShadowMap::WorldToClip() const {
  const Quat toSunSpace = glm::conjugate(Facing(-_subject.Sun));
  // With texels of 0.0625, a coordinate of 10.1 is 161.6 texels, rounded to 162, which gives
  // 10.125.
  const Vec3 centre = glm::round(toSunSpace * _centre / TexelSize()) * TexelSize();
  return glm::orthoLH_NO(-_radius, _radius, -_radius, _radius, -HalfDepth, HalfDepth) *
         glm::translate(Mat4(1), -centre) * glm::mat4_cast(toSunSpace);
}

void ShadowMap::Update(RenderScene& scene, const Camera& camera) {
  const Subject subject{scene.StaticRevision(), scene.Air().SunDirection(), camera.Layers};
  const Vec3 eye = camera.Object().Position();
  // A slack of 0 never passes this test, so the moving casters are drawn at each call.
  if (subject == _subject && glm::distance(eye, _centre) < _slack) return;
  _subject = subject;
  _centre = eye;

  const Mat4 worldToClip = WorldToClip();
  // Clip space runs from -1 to 1 and a texture from 0 to 1, hence half the scale and an offset of
  // a half.
  _worldToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * worldToClip;
  scene.CollectCasters(_casters, Frustum(worldToClip), eye, camera.Layers, _items);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _side, _side);
  // Clearing obeys the scissor and the depth mask, so both are set before it.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the sun, more so on slopes, to keep lit surfaces from
  // shadowing themselves.
  glPolygonOffset(1.5f, 3);

  _program.Use();
  _resources.BeginPass();
  for (const DrawItem& item : _items) {
    SetEnabled(GL_CULL_FACE, !item.Surface->IsTwoSided);
    // Mirroring reverses the winding of triangles, so the front face is reversed with it.
    glFrontFace(item.Matrix && IsMirroring(*item.Matrix) ? GL_CCW : GL_CW);
    _program.Set("uModelToClip", item.Matrix ? worldToClip * *item.Matrix : worldToClip);
    _resources.Draw(*item.Shape);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Kerbside
