float Hash(vec2 cell)
{
    uvec2 bits = uvec2(ivec2(cell)) * uvec2(1597334673u, 3812015801u);
    uint mixed = (bits.x ^ bits.y) * 1597334673u;
    return float((mixed ^ mixed >> 15) * 2246822519u) / 4294967296.0;
}

// Smooth, in 0..1, with features about one unit wide.
float Noise(vec2 at)
{
    vec2 cell = floor(at), f = smoothstep(0.0, 1.0, at - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), f.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), f.x), f.y);
}

float Clouds(vec2 at)
{
    float sum = 0.0, weight = 0.516;
    for (int octave = 0; octave < 5; ++octave, weight *= 0.5) {
        sum += Noise(at) * weight;
        at = mat2(1.6, 1.2, -1.2, 1.6) * at + 7.0;
    }
    return sum;
}
