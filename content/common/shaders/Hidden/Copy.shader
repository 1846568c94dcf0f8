{ "state": { "depthTest": "Always", "depthWrite": false }, "values": { "_Opacity": 1 } }
---
#include "FullScreen"

#ifdef FRAGMENT
uniform float _Opacity;

void main()
{
    oColour = vec4(Source().rgb, _Opacity);
}
#endif
