{ "state": { "depthTest": "Always", "depthWrite": false }, "values": { "_Blend": 0.5 } }
---
// Takes the colour out of the picture, as far as _Blend says.
#include "FullScreen"

#ifdef FRAGMENT
uniform float _Blend;

void main()
{
    vec4 colour = Source();
    // The picture is linear light here, so this is its brightness as the eye sees it.
    float luminance = dot(colour.rgb, vec3(0.2126, 0.7152, 0.0722));
    oColour = vec4(mix(colour.rgb, vec3(luminance), clamp(_Blend, 0.0, 1.0)), colour.a);
}
#endif
