in vec4 vPaint;
out vec4 oColor;

#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uPicture;
#endif

void main() {
  oColor = vPaint;
#ifdef TEXTURED
  oColor *= texture(uPicture, vUv);
#endif
}
