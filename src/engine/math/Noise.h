#pragma once

namespace qel {

/// Smooth gradient noise in 0..1, with features about one unit wide. It is 0.5 at whole coordinates.
/// With a `period` it tiles after that many units.
float PerlinNoise(float x, float y, int period = 0);

}
