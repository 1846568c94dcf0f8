{
  "queue": 4000,
  "state": { "blend": "Alpha", "cull": "Off", "depthTest": "Always", "depthWrite": false },
  "values": { "_MainTex": null, "_Glyphs": 0, "_Angle": [0, 0, 0, 0], "_IrisAmount": 1 }
}
---
// The flash of a hit on a canvas before the eyes: a red rim, thickest on the side that _Angle points to. At an
// _IrisAmount of 1 the clear middle covers everything.
#include "Mesh"

#ifdef FRAGMENT
uniform vec4 _Angle;
uniform float _IrisAmount;

void main()
{
    vec2 fromCentre = vUv * 2.0 - 1.0;
    float reach = length(fromCentre);
    float facing = reach > 1e-4 && length(_Angle.xy) > 1e-4 ? dot(fromCentre / reach, normalize(_Angle.xy)) : 0.0;
    float inner = mix(0.6, 1.5, _IrisAmount) - 0.3 * max(facing, 0.0);
    float rim = smoothstep(inner, inner + 0.5, reach) * (0.35 + 0.5 * max(facing, 0.0));
    oColour = vec4(vColour.rgb, vColour.a * rim);
}
#endif
