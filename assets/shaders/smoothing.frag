// Finds the direction of the edge that runs through the pixel, and blends along it: that melts the
// steps of a slanted edge and leaves a straight one as sharp as it was.

uniform sampler2D uPicture;
uniform vec2 uPixel;  // its size, as a share of the picture

out vec4 oColor;

const float LongestReach = 3.0;  // pixels
const float FaintestEdge = 0.03;

vec3 ColorAt(vec2 offset) { return textureLod(uPicture, (gl_FragCoord.xy + offset) * uPixel, 0.0).rgb; }

float BrightnessAt(vec2 offset) { return dot(ColorAt(offset), vec3(0.35, 0.5, 0.15)); }

void main() {
  // Each corner of the pixel is the mean of the four pixels that meet there.
  float rising = BrightnessAt(vec2(0.5, 0.5)) - BrightnessAt(vec2(-0.5, -0.5));
  float falling = BrightnessAt(vec2(0.5, -0.5)) - BrightnessAt(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, falling + rising);

  // The shallower the edge, the longer its steps.
  vec2 size = abs(along);
  vec2 reach = along / (2.0 * min(size.x, size.y) + max(size.x, size.y) / LongestReach + FaintestEdge);
  oColor = vec4((ColorAt(reach) + ColorAt(-reach) + ColorAt(vec2(0.0))) / 3.0, 1.0);
}
