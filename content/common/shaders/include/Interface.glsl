// A canvas: pictures as they are or, with _Glyphs, a distance field whose outline is one pixel soft at any size.

#include "Mesh"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Glyphs;

void main()
{
    vec4 texel = texture(_MainTex, vUv);

    // The field changes by 1/16 in a texel.
    vec2 texels = vUv * vec2(textureSize(_MainTex, 0));
    float texelsPerPixel = sqrt((dot(dFdx(texels), dFdx(texels)) + dot(dFdy(texels), dFdy(texels))) / 2.0);
    float cover = clamp((texel.r - 0.5) * 16.0 / clamp(texelsPerPixel, 1e-4, 12.0) + 0.5, 0.0, 1.0);

    oColour = vColour * (_Glyphs > 0.0 ? vec4(1.0, 1.0, 1.0, cover) : texel);
}
#endif
