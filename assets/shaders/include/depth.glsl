uniform highp sampler2D uSceneDepth;
uniform vec2 uClipRange;

// How far along the view the nearest solid lies.
float SceneDistance(vec2 uv) {
    float depth = texture(uSceneDepth, uv).r;
    return uClipRange.x * uClipRange.y / (uClipRange.y - depth * (uClipRange.y - uClipRange.x));
}
