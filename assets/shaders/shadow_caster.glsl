#include "include/mesh.glsl"

#ifdef VERTEX
uniform mat4 uWorldToShadow;
void main() { gl_Position = uWorldToShadow * vec4(ToWorld(aPosition), 1.0); }
#else
void main() { outColor = vec4(0.0); }
#endif
