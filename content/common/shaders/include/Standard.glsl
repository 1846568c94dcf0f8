// The lit surface, for the fragment stage of "Qel/Standard" and of shaders that add to it.

#include "Lighting"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;  // Of all the maps but the detail.
uniform sampler2D _DetailAlbedoMap;  // Mid grey changes nothing.
uniform vec4 _DetailAlbedoMapTiling;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform float _Metallic;
uniform float _Smoothness;
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionMap;
uniform float _Cutoff;

// With WORLD_UV the maps are laid on by the metre, along the nearest axis, so boxes of any size can share a material.
vec2 SurfaceUv(vec3 normal, out vec3 alongU, out vec3 alongV)
{
#ifdef WORLD_UV
    vec3 a = abs(normal) * vec3(1.0, 1.02, 1.01);
    alongV = a.y > max(a.x, a.z) ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0);
    alongU = cross(sign(normal) * step(max(a.x, max(a.y, a.z)), a), alongV);
    return vec2(dot(vPosition, alongU), dot(vPosition, alongV));
#else
    alongU = normalize(vTangent.xyz);
    alongV = cross(normal, alongU) * vTangent.w;
    return vUv;
#endif
}

// Before fog.
vec4 StandardColour()
{
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 alongU, alongV;
    vec2 surfaceUv = SurfaceUv(normal, alongU, alongV);
    vec2 uv = Tiled(surfaceUv, _MainTexTiling);

    vec4 colour = texture(_MainTex, uv) * _Color * vColour;
#ifdef _ALPHATEST_ON
    if (colour.a < _Cutoff)
        discard;
#endif
#ifndef SHADOW_PASS
    vec3 detail = texture(_DetailAlbedoMap, Tiled(surfaceUv, _DetailAlbedoMapTiling)).rgb * 2.0;
    vec3 bump = (texture(_BumpMap, uv).xyz * 2.0 - 1.0) * vec3(_BumpScale, _BumpScale, 1.0);
    vec3 bumped = normalize(mat3(alongU, alongV, normal) * bump);
    colour.rgb = Shade(Surface(colour.rgb * detail, bumped, _Metallic, _Smoothness), vPosition, normal);
    colour.rgb += texture(_EmissionMap, uv).rgb * _EmissionColor.rgb;
#endif
    return colour;
}
