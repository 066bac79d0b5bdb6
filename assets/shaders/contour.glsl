#include "include/screen.glsl"

#ifdef FRAGMENT
#include "include/contour.glsl"
void main() { outColor = vec4(Contoured(), 1.0); }
#endif
