in vec4 vColor;
out vec4 oColor;

// Each ramp is the scale and offset that turn a depth into a share.
uniform vec2 uFog;
uniform vec3 uFogColor;

#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uPattern;
uniform float uGlowsWhereClear;
#endif
#if SHADOW_MAPS >= 1
in vec3 vSunColor;
in vec3 vInStaticMap;
uniform highp sampler2DShadow uStaticShadows;
uniform vec2 uStaticFade;  // hides that the map moves in jumps
#endif
#if SHADOW_MAPS >= 2
in vec3 vInMovingMap;
uniform highp sampler2DShadow uMovingShadows;
#endif

float Share(vec2 ramp, float depth) { return clamp(depth * ramp.x + ramp.y, 0.0, 1.0); }

// A map's shadows fade out towards its rim.
float Sunlit(highp sampler2DShadow map, vec3 place) {
  vec2 aside = abs(place.xy - 0.5);
  return max(texture(map, place), Share(vec2(12.5, -5.25), max(aside.x, aside.y)));
}

void main() {
  float depth = 1.0 / gl_FragCoord.w;
  vec4 color = vColor;

#if SHADOW_MAPS >= 1
  float sun = max(Sunlit(uStaticShadows, vInStaticMap), Share(uStaticFade, depth));
#if SHADOW_MAPS >= 2
  sun *= Sunlit(uMovingShadows, vInMovingMap);
#endif
  color.rgb += vSunColor * sun;
#endif

#ifdef TEXTURED
  vec4 pattern = texture(uPattern, vUv);
  color = mix(color, vec4(1.0), uGlowsWhereClear * (1.0 - pattern.a)) * pattern;
#endif

  float fog = Share(uFog, depth);
  oColor = vec4(mix(min(color.rgb, 1.0), uFogColor, fog), color.a);
}
