{
  "values": {
    "_Color": "#ffffff",
    "_MainTex": null,
    "_BumpScale": 1,
    "_Metallic": 0,
    "_Smoothness": 0.35,
    "_EmissionColor": "#000000",
    "_EmissionMap": null,
    "_Cutoff": 0.5
  },
  "samplers": {
    "_BumpMap": { "linear": true, "unset": "#8080ff" },
    "_DetailAlbedoMap": { "linear": true, "unset": "#808080" }
  }
}
---
#include "Mesh"

#ifdef FRAGMENT
#include "Standard"

void main()
{
    oColour = Fogged(StandardColour(), vPosition);
}
#endif
