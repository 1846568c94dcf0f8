// Lights, shadows, ambient light and reflections, for the fragment stage.

#include "View"

const int kMostLights = 32;
const int kMostShadowMaps = 24;
const int kSunCascades = 3;
const float kSun = 0.0, kPoint = 1.0, kSpot = 2.0;

struct Light {
    vec3 position;
    float kind;
    vec3 direction;
    float range;
    vec3 colour;
    float shadowStrength;
    vec2 cone;  // The cosines at which a spot begins and is full.
    float shadowMap;  // Its first, or -1.
    float cookie;  // Or -1.
    mat4 worldToCookie;
};

struct ShadowMap {
    mat4 worldToClip;
    vec4 texel;  // Its width in the world is x, plus y for each metre from the light.
};

layout(std140, binding = 1) uniform Lighting {
    vec4 uAmbientSky;
    vec4 uAmbientHorizon;
    vec4 uAmbientGround;
    vec4 uReflection;  // The weights of the cube and of the ambient light that stands in for one, and its last level.
    Light uLights[kMostLights];
    ShadowMap uShadowMaps[kMostShadowMaps];
};

layout(binding = 11) uniform sampler2DArrayShadow uShadows;
layout(binding = 12) uniform sampler2DArray uCookies;
layout(binding = 13) uniform samplerCube uReflectionCube;

struct Surface {
    vec3 albedo;
    vec3 normal;
    float metallic;
    float smoothness;
};

vec3 Ambient(vec3 direction)
{
    return mix(uAmbientHorizon.rgb, direction.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(direction.y));
}

// Pushed out along the normal, so that a surface does not shade itself.
vec3 InShadowMap(int map, vec3 position, vec3 normal, float away)
{
    float texel = uShadowMaps[map].texel.x + uShadowMaps[map].texel.y * away;
    vec4 clip = uShadowMaps[map].worldToClip * vec4(position + normal * texel * 2.0, 1.0);
    return clip.xyz / clip.w * 0.5 + 0.5;
}

// A tent of five texels by five, from nine filtered taps.
float FilterShadow(int map, vec3 at)
{
    vec2 size = vec2(textureSize(uShadows, 0).xy);
    vec2 corner = floor(at.xy * size + 0.5);
    vec2 f = at.xy * size + 0.5 - corner;
    vec2 weights[3] = vec2[](4.0 - 3.0 * f, vec2(7.0), 1.0 + 3.0 * f);
    vec2 offsets[3] = vec2[]((3.0 - 2.0 * f) / weights[0] - 2.0, (3.0 + f) / 7.0, f / weights[2] + 2.0);

    float lit = 0.0;
    for (int i = 0; i < 9; ++i) {
        vec2 uv = (corner - 0.5 + vec2(offsets[i % 3].x, offsets[i / 3].y)) / size;
        lit += weights[i % 3].x * weights[i / 3].y * texture(uShadows, vec4(uv, map, at.z));
    }
    return lit / 144.0;
}

int CubeFace(vec3 v)
{
    vec3 a = abs(v);
    int axis = a.x >= a.y && a.x >= a.z ? 0 : a.y >= a.z ? 1 : 2;
    return axis * 2 + int(v[axis] < 0.0);
}

float Unshadowed(int i, vec3 position, vec3 normal)
{
    vec3 away = position - uLights[i].position;
    int map = int(uLights[i].shadowMap) + (uLights[i].kind == kPoint ? CubeFace(away) : 0);
    vec3 at = InShadowMap(map, position, normal, length(away));

    float strength = uLights[i].shadowStrength;
    if (uLights[i].kind == kSun) {
        for (int cascade = 1; cascade < kSunCascades && length(at - 0.5) > 0.49; ++cascade)
            at = InShadowMap(++map, position, normal, 0.0);
        if (map == int(uLights[i].shadowMap) + kSunCascades - 1)
            strength *= 1.0 - smoothstep(0.42, 0.49, length(at - 0.5));
    }
    return mix(1.0, FilterShadow(map, at), strength);
}

vec3 Cookie(int i, vec3 position)
{
    vec4 at = uLights[i].worldToCookie * vec4(position, 1.0);
    vec2 uv = uLights[i].kind == kPoint ? vec2(atan(at.x, at.z) / 2.0, asin(normalize(at.xyz).y)) / kPi + 0.5
                                        : at.xy / at.w * 0.5 + 0.5;
    return textureLod(uCookies, vec3(uv, uLights[i].cookie), 0.0).rgb;
}

// What reaches a point from one light, were nothing in the way.
vec3 Incoming(int i, vec3 position, out vec3 toLight)
{
    toLight = -uLights[i].direction;
    if (uLights[i].kind == kSun)
        return uLights[i].colour;

    vec3 offset = uLights[i].position - position;
    float squared = max(dot(offset, offset), 1e-6);
    toLight = offset * inversesqrt(squared);

    // Gentler than an inverse square, which would burn out whatever a hand brings close to a lamp.
    float reach = squared / (uLights[i].range * uLights[i].range);
    float window = clamp(1.0 - reach * reach, 0.0, 1.0);
    float cone = smoothstep(uLights[i].cone.x, uLights[i].cone.y, -dot(toLight, uLights[i].direction));
    return uLights[i].colour * (window * window * cone / (1.0 + 16.0 * reach));
}

// GGX with Schlick's Fresnel term, times pi as the lights are.
vec3 Highlight(vec3 normal, vec3 toEye, vec3 toLight, vec3 reflectance, float roughness)
{
    vec3 halfway = normalize(toEye + toLight);
    float nh = max(dot(normal, halfway), 0.0), nl = max(dot(normal, toLight), 0.0), nv = max(dot(normal, toEye), 1e-3);
    float a = roughness * roughness;
    float spread = a / (nh * nh * (a * a - 1.0) + 1.0);
    float visibility = 0.5 / mix(2.0 * nl * nv, nl + nv, a);
    vec3 fresnel = mix(reflectance, vec3(1.0), pow(clamp(1.0 - dot(toEye, halfway), 0.0, 1.0), 5.0));
    return min(spread * spread * visibility, 32.0) * fresnel;
}

vec3 Reflection(vec3 normal, vec3 toEye, vec3 reflectance, float roughness)
{
    vec3 direction = reflect(-toEye, normal);
    vec3 seen = textureLod(uReflectionCube, direction, roughness * (2.0 - roughness) * uReflection.z).rgb * uReflection.x +
                Ambient(direction) * uReflection.y;
    float grazing = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 5.0);
    return seen * mix(reflectance, max(vec3((1.0 - roughness) * (1.0 - roughness)), reflectance), grazing);
}

// `flatNormal` is the mesh's own, without its normal map.
vec3 Shade(Surface surface, vec3 position, vec3 flatNormal)
{
    vec3 toEye = normalize(uEyePosition - position);
    vec3 diffuse = surface.albedo * (1.0 - surface.metallic);
    vec3 reflectance = mix(vec3(0.04), surface.albedo, surface.metallic);
    float roughness = clamp(1.0 - surface.smoothness, 0.08, 1.0);

    vec3 total = diffuse * Ambient(surface.normal) + Reflection(surface.normal, toEye, reflectance, roughness);

    for (uint left = vLighting.x; left != 0u; left &= left - 1u) {
        int i = findLSB(left);
        vec3 toLight;
        vec3 light = Incoming(i, position, toLight);
        light *= max(dot(surface.normal, toLight), 0.0) * smoothstep(0.0, 0.1, dot(flatNormal, toLight));
        if (light == vec3(0.0))
            continue;
        if (uLights[i].cookie >= 0.0)
            light *= Cookie(i, position);
        if (vLighting.y != 0u && uLights[i].shadowMap >= 0.0)
            light *= Unshadowed(i, position, flatNormal);
        total += light * (diffuse + Highlight(surface.normal, toEye, toLight, reflectance, roughness));
    }
    return total;
}
