{ "samplers": { "_MainTex": { "clamps": true } } }
---
#include "FullScreen"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

// Premultiplied.
void main()
{
    vec4 colour = texture(_MainTex, vUv);
    oColour = vec4(colour.rgb * colour.a, colour.a);
}
#endif
