// All light is worked out here, for each vertex: without a graphics card, pixels are what costs.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aPaint;
layout(location = 4) in vec4 aGlow;

uniform mat4 uWorldToClip;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunlight;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uHorizon;
uniform vec3 uZenith;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec3 uLampLight;  // on what moves; the rest has it in its glow
uniform vec4 uTint;
uniform vec3 uEmission;
uniform float uLit;
uniform bool uIsTwoSided;
uniform float uGloss;

out vec4 vColor;  // in the shade, when there are shadow maps
out vec2 vUv;

#if SHADOW_MAPS >= 1
uniform vec2 uShadowTexels;  // metres, of the static and the moving map
uniform mat4 uWorldToStaticMap;
out vec3 vSunColor;  // what the sun adds
out vec3 vInStaticMap;
#endif
#if SHADOW_MAPS >= 2
uniform mat4 uWorldToMovingMap;
out vec3 vInMovingMap;
#endif

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = normalize(uNormalMatrix * aNormal);
  if (uIsTwoSided && dot(normal, uEye - world.xyz) < 0.0) normal = -normal;
  vec4 paint = aPaint * uTint;

  vec3 ambient = mix(uGroundLight, uSkyLight, 0.5 + 0.5 * normal.y);
  ambient += uLampLight * (0.65 + 0.2 * normal.y);
  vec3 shade = paint.rgb * mix(vec3(1.0), ambient, uLit);
  // The root lets a low sun still show on the ground.
  vec3 sun = paint.rgb * uSunlight * (0.8 * uLit * sqrt(max(dot(normal, uToSun), 0.0)));

#ifdef GLOSSY
  vec3 view = normalize(world.xyz - uEye);
  vec3 mirrored = reflect(view, normal);
  vec3 above = mix(uHorizon, uZenith, clamp(mirrored.y * 1.4, 0.0, 1.0));
  vec3 sky = mix(uGroundLight * 0.6, above, smoothstep(-0.25, 0.05, mirrored.y));
  float glance = 1.0 - abs(dot(view, normal));
  float share = uGloss * mix(0.2, 0.75, glance * glance * glance);
  shade = mix(shade, sky, share);
  sun = sun * (1.0 - share) + uSunlight * uGloss * pow(max(dot(mirrored, uToSun), 0.0), 14.0);
  paint.a = mix(paint.a, 1.0, share);
#endif
  shade += aGlow.rgb + uEmission;

  gl_Position = uWorldToClip * world;
  vUv = aUv;

  // A surface looks itself up a little way off, or it would shadow itself in stripes.
#if SHADOW_MAPS >= 1
  vColor = vec4(shade, paint.a);
  vSunColor = sun;
  vInStaticMap = (uWorldToStaticMap * (world + vec4(normal * uShadowTexels.x * 0.5, 0.0))).xyz;
#else
  vColor = vec4(shade + sun, paint.a);
#endif
#if SHADOW_MAPS >= 2
  vInMovingMap = (uWorldToMovingMap * (world + vec4(normal * uShadowTexels.y * 0.5, 0.0))).xyz;
#endif
}
