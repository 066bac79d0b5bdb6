// The road that builds itself. Within the near radius of the vehicle a tile is whole; towards the far
// radius its shards drift, tumble and shrink to nothing.
uniform vec3 _AvoidPoint;
uniform float _AvoidRadiusNear, _AvoidRadiusFar, _AvoidMaxDistanceChange, _AvoidPointAngleMax;
uniform float _AvoidFalloffPowerTransform, _AvoidFalloffPowerScale, _AvoidFalloffPowerRotate;
uniform float _AvoidFalloffPowerTransformNoiseRGandBA;
uniform float FirstEdgeInnerGlow, MidEdgeInnerGlow, LastEdgeInnerGlow;
uniform float _AvoidCameraThreshold, _Scenery;
layout(location = 8) in float _InstanceScaleInv;
layout(location = 9) in float _InstanceId;

struct Shard {
    vec3 position;  // Of this vertex.
    vec4 turn;      // A quaternion.
    float apart;    // 0 in place, 1 gone.
    float luck;     // The shard's own number, 0 to 1.
};

vec3 Turned(vec4 turn, vec3 v) { return v + 2.0 * cross(turn.xyz, cross(turn.xyz, v) + turn.w * v); }

vec4 Noise(vec3 pivot) {
    vec4 n = fract((pivot.xyzx * 7.31 + pivot.zxyy * 3.17 + fract(_InstanceId * 0.618034)) *
                   vec4(10.31, 10.30, 9.73, 10.99));
    n += dot(n, n.wzxy + 33.33);
    return fract((n.xxyz + n.yzzw) * n.zywx);
}

// Scenery that comes too near the camera shrinks out of its way.
float ClearOfCamera(vec3 pivot) {
    float threshold = _AvoidCameraThreshold * _Scenery;
    return Saturate((distance(pivot, uCameraPosition) - threshold * 0.6) / (threshold * 0.4 + 0.001));
}

Shard PlaceShard() {
    float grown = 1.0 - _InstanceScaleInv;
    vec3 pivot = ToWorld(aUv2.xyz * grown);
    vec3 arm = VectorToWorld(aPosition - aUv2.xyz) * grown;
#ifdef WHOLE
    return Shard(pivot + arm, vec4(0.0, 0.0, 0.0, 1.0), 0.0, 0.5);
#else
    vec4 noise = Noise(aUv2.xyz);
    float apart = Saturate((distance(pivot, _AvoidPoint) - _AvoidRadiusNear) /
                           (_AvoidRadiusFar - _AvoidRadiusNear));
    vec4 eased = exp2(log2(max(apart, 1e-9)) * vec4(_AvoidFalloffPowerTransform, _AvoidFalloffPowerScale,
                                                    _AvoidFalloffPowerRotate,
                                                    _AvoidFalloffPowerTransformNoiseRGandBA));
    // The heading swings from one half of the noise to the other, so that shards fly in on curves.
    vec3 heading = mix(noise.rgb, noise.bar, eased.w * 0.5) * 2.0 - 1.0;
    heading += 0.08 * abs(fract(noise.gba + uTime * 0.11) * 4.0 - 2.0) - 0.08;
    float halfAngle = radians(_AvoidPointAngleMax) * 0.5 * eased.z * (0.4 + 0.6 * noise.a);
    vec4 turn = vec4(normalize(noise.gbr - 0.499) * sin(halfAngle), cos(halfAngle));
    float size = (1.0 - eased.y) * ClearOfCamera(pivot);
    return Shard(pivot + heading * (eased.x * _AvoidMaxDistanceChange * 0.9) + Turned(turn, arm) * size, turn,
                 apart, noise.a);
#endif
}

// Rises from the first edge to the middle one, and dies away towards the last.
float InnerGlow(float apart) {
    return Saturate((apart - FirstEdgeInnerGlow) / max(MidEdgeInnerGlow - FirstEdgeInnerGlow, 0.001)) *
           Saturate((LastEdgeInnerGlow - apart) / max(LastEdgeInnerGlow - MidEdgeInnerGlow, 0.001) + 0.25);
}
