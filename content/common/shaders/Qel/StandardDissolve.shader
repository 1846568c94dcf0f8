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
#define OWN_VERTEX_STAGE
#include "Mesh"

VARYING vec2 vMaskUv;

#ifdef VERTEX
const float kMasksPerMetre = 3.0;

// The mask is cast through the object at a slant, so that it is of one size on every model and moves with it.
void main()
{
    PassVertex(aPosition);
    mat3 axes = mat3(aObjectToWorld);
    vec3 metres = aPosition * vec3(length(axes[0]), length(axes[1]), length(axes[2]));
    vMaskUv = (metres.xy + metres.z * vec2(0.8, 0.9)) * kMasksPerMetre;
}
#else
#include "Standard"

uniform float _dissolveAmount;  // 0 is solid and 1 is gone.
uniform sampler2D _dissolveMask;

const float kEdgeWidth = 0.14;
const vec3 kEdgeLight = vec3(0.5, 2.6, 3.2);

void main()
{
    vec4 colour = StandardColour();
    float left = texture(_dissolveMask, vMaskUv).r - mix(-kEdgeWidth, 1.001, _dissolveAmount);
    if (left < 0.0)
        discard;
    colour.rgb = mix(kEdgeLight, colour.rgb, smoothstep(0.0, kEdgeWidth, left));
    oColour = Fogged(colour, vPosition);
}
#endif
