{
  "queue": 3000,
  "state": { "blend": "Additive" },
  "values": { "_HighlightColor": "#ffffff", "_LowerThreshold": 0, "_UpperThreshold": 1 }
}
---
// A glow over a copy of a surface: a sheen where it faces the eye, which swells between the two thresholds as it turns
// away.

#define OWN_VERTEX_STAGE
#include "Mesh"

#ifdef VERTEX
void main()
{
    // A little towards the eye, or it would flicker against the surface that it copies.
    PassVertex(aPosition);
    gl_Position = uWorldToClip * vec4(mix(vPosition, uEyePosition, 0.002), 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _HighlightColor;
uniform float _LowerThreshold;
uniform float _UpperThreshold;

void main()
{
    float turned = 1.0 - abs(dot(normalize(vNormal), normalize(uEyePosition - vPosition)));
    float rim = smoothstep(_LowerThreshold, max(_UpperThreshold, _LowerThreshold + 1e-4), turned);
    oColour = vec4(_HighlightColor.rgb * mix(0.25, 2.0, rim), _HighlightColor.a * (1.0 - FogAt(vPosition)));
}
#endif
