{
  "queue": 2500,
  "state": { "cull": "Off", "depthWrite": false },
  "values": {
    "_ZenithColor": "#4f7aa8",
    "_HorizonColor": "#c4d0d4",
    "_GroundColor": "#56646a",
    "_CloudColor": "#f0eee8",
    "_CloudCover": 0.5,
    "_CloudSpeed": 0.01,
    "_SunSize": 1.5,
    "_FogHeight": 0.25
  }
}
---
#include "Sky"

#ifdef FRAGMENT
#include "Lighting"
#include "Noise"

uniform vec4 _ZenithColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform vec4 _CloudColor;
uniform float _CloudCover;
uniform float _CloudSpeed;
uniform float _SunSize;  // Its radius in degrees.
uniform float _FogHeight;  // How far up the fog hides the sky, as the sine of the angle.

void main()
{
    vec3 direction = SkyDirection();
    float up = max(direction.y, 0.0);
    vec3 colour = mix(_ZenithColor.rgb, _HorizonColor.rgb, pow(1.0 - min(up, 1.0), 3.0));

    // Suns come first among the lights.
    vec3 sun = uLights[0].kind == kSun ? uLights[0].colour : vec3(0.0);
    float angle = degrees(acos(clamp(-dot(direction, uLights[0].direction), -1.0, 1.0)));
    vec3 glow = sun * (0.5 * exp(-angle / 6.0) + 0.12 * exp(-angle / 30.0));
    colour += glow + sun * 12.0 * (1.0 - smoothstep(_SunSize * 0.7, _SunSize + 1e-3, angle));

    float thickness = Clouds(direction.xz / (up + 0.2) * 1.8 + uTime * _CloudSpeed) + _CloudCover - 1.0;
    vec3 cloud = _CloudColor.rgb * (1.0 - 0.55 * smoothstep(0.05, 0.5, thickness)) + glow;
    colour = mix(colour, cloud, smoothstep(-0.05, 0.22, thickness) * smoothstep(0.0, 0.2, up));

    colour = mix(colour, _GroundColor.rgb, smoothstep(0.0, 0.15, -direction.y));
    oColour = vec4(mix(colour, uFogColour.rgb, uFogColour.a * (1.0 - smoothstep(0.0, _FogHeight + 1e-3, up))), 1.0);
}
#endif
