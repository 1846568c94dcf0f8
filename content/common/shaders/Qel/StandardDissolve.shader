{
  "values": {
    "_Color": "#ffffff",
    "_MainTex": null,
    "_BumpScale": 1,
    "_Metallic": 0,
    "_Smoothness": 0.35,
    "_EmissionColor": "#000000",
    "_EmissionMap": null,
    "_Cutoff": 0.01,
    "_dissolveAmount": 0,
    "_dissolveMask": null
  },
  "samplers": {
    "_BumpMap": { "linear": true, "unset": "#8080ff" },
    "_DetailAlbedoMap": { "linear": true, "unset": "#808080" },
    "_dissolveMask": { "linear": true }
  }
}
---
// The lit surface, eaten away from the mask's dark parts to its light ones behind a glowing edge.
#include "Mesh"

#ifdef FRAGMENT
#include "Standard"

uniform float _dissolveAmount;  // 0 is solid and 1 is gone.
uniform sampler2D _dissolveMask;

const float kMaskRepeats = 3.0;  // A texture covers a metre, and handled things are smaller.
const float kEdgeWidth = 0.08;
const vec3 kEdgeLight = vec3(0.5, 2.6, 3.2);

void main()
{
    vec4 colour = StandardColour();
    float left = texture(_dissolveMask, vUv * kMaskRepeats).r - mix(-kEdgeWidth, 1.001, _dissolveAmount);
    if (left < 0.0)
        discard;
    colour.rgb = mix(kEdgeLight, colour.rgb, smoothstep(0.0, kEdgeWidth, left));
    oColour = Fogged(colour, vPosition);
}
#endif
