// A lit solid that can mirror the sky and shine by itself: the vehicles, and plain props.
#include "include/mesh.glsl"
#include "include/edges.glsl"

uniform vec4 _Color, _EmissionColor, _ReflectionColor;
uniform float _Reflectivity, _Gloss, _Doming;
uniform float _SelfLit;  // The share of _Color that needs no light.
uniform float _Outline;  // The strength of its lines in the outline styles.

#ifdef EDGE_PASS
#ifdef VERTEX
void main() {
    vec3 color = mix(mix(_Color.rgb * 1.2 + 0.15, _OutlineColor.rgb, 0.35), _OutlineColor.rgb, Wash());
    PlaceLine(ToWorld(aPosition), NormalToWorld(aNormal), NormalToWorld(OtherFaceNormal()),
              vec4(color, _Outline), 0.3);
}
#endif
#else
#include "include/lighting.glsl"
uniform samplerCube uReflection;
uniform vec3 _LightColorManual, _LightDirectionManual;
uniform float _LightAttenuationManual;
VARYING vec3 vLit, vGlow, vNormal, vView;

#ifdef VERTEX
void main() {
    vec3 world = ToWorld(aPosition), paint = _Color.rgb * aColor.rgb;
    // Leaning outwards from the middle, so that light runs across a flat panel as if it were domed.
    vNormal = NormalToWorld(aNormal + (aPosition - vec3(0.0, 0.4, 0.0)) * vec3(0.9, 1.2, 0.45) * _Doming);
    vView = world - uCameraPosition;
    // Paint keeps its own hue under a theme's coloured lights, and no side that is seen goes black.
    vec3 light = Diffuse(vNormal);
    light = mix(light, vec3(dot(light, vec3(0.33))), 0.55) + 0.5 * abs(dot(vNormal, normalize(vView)));
    // Shade deepens the hue instead of greying it, and full light stops short of drowning in bloom.
    float brightness = Saturate(dot(light, vec3(0.33)) - 0.4);
    vLit = paint * mix(paint * 0.55 + 0.12, vec3(0.7), brightness) * light / (0.55 + 0.45 * light) *
           (1.0 - _SelfLit);
    vGlow = paint * _SelfLit + _EmissionColor.rgb;
    ReceiveShadows(world, vNormal);
    gl_Position = ToClip(world);
}
#else
void main() {
    vec3 view = normalize(vView), normal = normalize(vNormal), mirrored = reflect(view, normal);
    float glancing = 1.0 - abs(dot(view, normal));
    vec3 sky = texture(uReflection, mirrored).rgb * _ReflectionColor.rgb;
    float glint =
        pow(max(dot(mirrored, _LightDirectionManual), 0.0), 48.0) * _Gloss * _LightAttenuationManual;
    vec3 lit = (vLit + _LightColorManual * glint) * Unshadowed();
    outColor = vec4(lit + vGlow + sky * _Reflectivity * (0.35 + 0.65 * glancing * glancing), 1.0);
}
#endif
#endif
