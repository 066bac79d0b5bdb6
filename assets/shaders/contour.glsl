// The outline effect on the source picture, whose alpha says how much of a pixel the background spares.
#pragma keywords _CONTOUR_COLOR _CONTOUR_DEPTH _GRADIENT_BCKG_TEX
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform vec4 _ColorColorBased, _ColorDepthBased, _Background;
uniform float _ColorSensitivity, _UVSpreadColorBased, _ThresholdColorBased, _InvRangeColorBased;
uniform sampler2D _GradientBckgTex;

#ifdef _CONTOUR_DEPTH
#include "include/depth.glsl"
uniform mat4 _ViewProjInv;
uniform vec3 _AvoidPoint;
uniform float _DepthSensitivity, _UVSpreadDepthBased, _ThresholdDepthBased, _InvRangeDepthBased;
uniform float _NormalSensitivity, _InvFallOff, _EdgeDistFromAvoid, _EdgeDistFromAvoidPow;

// Steps and folds in depth. They show more with distance from the vehicle, tracing the road to come.
float DepthEdge() {
    vec2 right = vec2(uSourceTexel.x, 0.0) * _UVSpreadDepthBased,
         up = vec2(0.0, uSourceTexel.y) * _UVSpreadDepthBased;
    float here = SceneDistance(vUv);
    vec4 around = here / vec4(SceneDistance(vUv - right), SceneDistance(vUv + right), SceneDistance(vUv - up),
                              SceneDistance(vUv + up)) -
                  1.0;
    float fold = abs(around.x + around.y) + abs(around.z + around.w);
    float edge = fold * (_DepthSensitivity + _NormalSensitivity * 100.0 / (1.0 + here * _InvFallOff));
    vec4 world = _ViewProjInv * vec4(vec3(vUv, texture(uSceneDepth, vUv).r) * 2.0 - 1.0, 1.0);
    float far = min(distance(world.xyz / world.w, _AvoidPoint) / _EdgeDistFromAvoid, 1.0);
    return clamp((edge - _ThresholdDepthBased) * _InvRangeDepthBased, 0.0, 1.0) *
           pow(far, _EdgeDistFromAvoidPow);
}
#endif

vec4 SourcePixel(vec2 offset) { return texelFetch(uSource, ivec2(gl_FragCoord.xy + offset), 0); }

float WashOver(vec4 scene) { return _Background.a * (1.0 - scene.a); }

void main() {
    vec4 scene = SourcePixel(vec2(0.0));
    vec3 color = scene.rgb;
#ifdef _CONTOUR_COLOR
#ifdef _GRADIENT_BCKG_TEX
    color = mix(color, texture(_GradientBckgTex, vec2(0.5, vUv.y)).rgb, WashOver(scene));
#else
    color = mix(color, _Background.rgb, WashOver(scene));
#endif
    // The neighbour below and to the left. What is spared draws its own lines, and needs none from here.
    vec4 beside = SourcePixel(-min(vec2(_UVSpreadColorBased), gl_FragCoord.xy));
    float change =
        dot(abs(beside.rgb - scene.rgb), vec3(0.5)) * _ColorSensitivity * (1.0 - max(scene.a, beside.a));
    float edge = clamp((change - _ThresholdColorBased) * _InvRangeColorBased, 0.0, 1.0);
    color = mix(color, _ColorColorBased.rgb, edge * _ColorColorBased.a);
#endif
#ifdef _CONTOUR_DEPTH
    color = mix(color, _ColorDepthBased.rgb, DepthEdge() * _ColorDepthBased.a);
#endif
    outColor = vec4(color, 1.0);
}
#endif
