// A line of light in the tail lights' colour, which dies away behind the vehicle: tyre marks and speed trail.
#include "include/mesh.glsl"

uniform vec4 _Color, _TrailColor;
uniform vec3 _AvoidPoint;  // The vehicle.
uniform float _Length;
uniform float _UseIntensity;  // 1 follows each section's own strength.
uniform float _Core;          // How white its middle burns.
uniform vec4 _OutlineBackground;
VARYING vec2 vRibbon;  // From its middle, and its strength.

#ifdef VERTEX
void main() {
    gl_Position = ToClip(aPosition);
    float fresh = Saturate(1.0 - distance(aPosition, _AvoidPoint) / _Length);
    float clearOfEye = Saturate(gl_Position.w * 0.3 - 0.5);
    vRibbon = vec2(aUv0.x * 2.0 - 1.0, _TrailColor.a * mix(1.0, aColor.a, _UseIntensity) * fresh * clearOfEye);
}
#else
void main() {
    float middle = Saturate(1.0 - abs(vRibbon.x));
    vec3 color = _Color.rgb * _TrailColor.rgb + _Core * Saturate(middle * 4.0 - 3.0);
    outColor = vec4(color, max(0.4, _OutlineBackground.a)) * (mix(Saturate(middle * 3.0), middle * middle, _Core) * vRibbon.y);
}
#endif
