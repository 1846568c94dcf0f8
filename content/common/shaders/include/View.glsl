// What every shader may know of the eye that it is drawn for.

struct Eye {
    mat4 worldToClip;
    mat4 worldToEye;
    mat4 projection;
    mat4 clipToWorld;
    vec4 viewport;  // Left, bottom, width and height, in pixels.
    vec4 position;
};

layout(std140, binding = 0) uniform View {
    Eye uEyes[2];  // The second is drawn only in STEREO, where each instance is drawn twice, once for each eye.
    vec4 uFogColour;  // Its alpha is 1 while there is fog.
    vec2 uFogRange;
    float uTime;
    float uUnscaledTime;
    float uHasSceneDepth;
};

#if defined(STEREO) && defined(VERTEX)
flat out int vEye;
#define EYE (gl_InstanceID & 1)
#elif defined(STEREO)
flat in int vEye;
#define EYE vEye
#else
#define EYE 0
#endif

#define uWorldToClip uEyes[EYE].worldToClip
#define uWorldToEye uEyes[EYE].worldToEye
#define uProjection uEyes[EYE].projection
#define uClipToWorld uEyes[EYE].clipToWorld
#define uViewport uEyes[EYE].viewport
#define uEyePosition uEyes[EYE].position.xyz

// Drawn for both eyes at once, each has its own layer.
#ifdef STEREO
layout(binding = 15) uniform sampler2DArray uSceneDepth;
#define SCENE_DEPTH_AT(pixel) ivec3(pixel, EYE)
#else
layout(binding = 15) uniform sampler2D uSceneDepth;
#define SCENE_DEPTH_AT(pixel) ivec2(pixel)
#endif

const float kPi = 3.14159265;

// How far ahead the solid surface at a pixel is. Without a depth texture, very far.
float SceneDepth(vec2 pixel)
{
    if (uHasSceneDepth == 0.0)
        return 1e6;
    float stored = texelFetch(uSceneDepth, SCENE_DEPTH_AT(pixel), 0).r;
    return uProjection[3][2] / (stored * 2.0 - 1.0 - uProjection[2][2]);
}

float DepthOf(vec3 position)
{
    return (uWorldToEye * vec4(position, 1.0)).z;
}

// By distance and not by depth, so that it stays put as the head turns.
float FogAt(vec3 position)
{
    return uFogColour.a * clamp((distance(position, uEyePosition) - uFogRange.x) / uFogRange.y, 0.0, 1.0);
}

// What is added to the picture fades to nothing in fog, and the rest to the fog's colour.
vec4 Fogged(vec4 colour, vec3 position)
{
#ifdef ADDITIVE
    return vec4(colour.rgb * (1.0 - FogAt(position)), colour.a);
#else
    return vec4(mix(colour.rgb, uFogColour.rgb, FogAt(position)), colour.a);
#endif
}

vec2 Tiled(vec2 uv, vec4 tiling)
{
    return uv * tiling.xy + tiling.zw;
}

float Luminance(vec3 colour)
{
    return dot(colour, vec3(0.2126, 0.7152, 0.0722));
}
