{
  "queue": 3000,
  "state": { "blend": "Alpha", "cull": "Off", "depthWrite": false },
  "values": { "_Color": "#9fe8ff", "_Strength": 1, "_BandCount": 24, "_Rate": 7, "_Opacity": 0.85 }
}
---
// A tear in time: the room as the glitch cube map holds it, sliced into bands that jump sideways and split their
// colours, flickering at the rate given. Without a cube map it shows only its tint.

#include "Mesh"
#include "Noise"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform samplerCube _GlitchCube;
uniform float _Strength;   // How far the bands jump.
uniform float _BandCount;  // Bands from bottom to top.
uniform float _Rate;       // Jumps per second.
uniform float _Opacity;

void main()
{
    float tick = floor(uTime * _Rate);
    float band = floor(vUv.y * _BandCount);
    float jump = Hash(vec2(band, tick)) - 0.5;
    float live = step(0.55, Hash(vec2(tick, band + 17.0)));
    vec3 view = normalize(vPosition - uEyePosition);
    vec3 across = normalize(cross(normalize(vNormal), vec3(0.0, 1.0, 0.0)) + vec3(1e-4));
    vec3 seen = reflect(view, normalize(vNormal)) + across * jump * _Strength * (0.3 + live);
    float split = 0.06 * _Strength * live;
    vec3 room = vec3(texture(_GlitchCube, seen + across * split).r, texture(_GlitchCube, seen).g,
                     texture(_GlitchCube, seen - across * split).b);
    float scan = 0.75 + 0.25 * sin(vUv.y * _BandCount * 6.0 * kPi + uTime * 40.0);
    vec3 colour = mix(_Color.rgb * 0.4, room * 1.6, 0.8) * scan * vColour.rgb;
    float edge = smoothstep(0.0, 0.12, min(min(vUv.x, 1.0 - vUv.x), min(vUv.y, 1.0 - vUv.y)));
    oColour = vec4(colour, _Opacity * edge * (0.6 + 0.4 * live) * _Color.a);
}
#endif
