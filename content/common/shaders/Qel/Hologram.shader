{
  "queue": 3000,
  "state": { "blend": "Additive", "cull": "Off", "depthWrite": false },
  "values": { "_Color": "#59d8ff", "_MainTex": null, "_Intensity": 1, "_LineDensity": 40, "_LineSpeed": 0.6 }
}
---
// A projected figure: bright at its rim, barred by scan lines that climb it, and as strong as the light that casts it.

#include "Mesh"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform float _Intensity;
uniform float _LineDensity;  // Lines per metre.
uniform float _LineSpeed;    // Metres per second.

void main()
{
    float facing = abs(dot(normalize(vNormal), normalize(uEyePosition - vPosition)));
    float rim = pow(1.0 - facing, 2.0);
    float line = 0.55 + 0.45 * sin((vPosition.y - uTime * _LineSpeed) * _LineDensity * 2.0 * kPi);
    vec4 picture = texture(_MainTex, Tiled(vUv, _MainTexTiling)) * _Color * vColour;
    float strength = max(_Intensity, 0.0) * (0.25 + 1.5 * rim) * line;
    oColour = vec4(picture.rgb * picture.a * strength, 1.0);
}
#endif
