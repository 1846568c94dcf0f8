#pragma once

#include <cstdint>

namespace qel {

/// Draw calls and the triangles that they drew.
struct DrawCount {
    int calls = 0;
    int64_t triangles = 0;

    DrawCount& operator+=(const DrawCount& other)
    {
        calls += other.calls;
        triangles += other.triangles;
        return *this;
    }
    friend DrawCount operator+(DrawCount a, const DrawCount& b) { return a += b; }
    friend DrawCount operator-(const DrawCount& a, const DrawCount& b)
    {
        return {a.calls - b.calls, a.triangles - b.triangles};
    }
};

/// What one frame asked of the graphics card, for every eye and screen together.
struct FrameStatistics {
    DrawCount views;        ///< What the cameras see, with their effects and the overlays.
    DrawCount shadows;      ///< The shadow maps that had to be drawn anew. One that nothing changed in is kept.
    DrawCount reflections;  ///< The reflection cubes, drawn when the sky or the probes change.

    DrawCount total() const { return views + shadows + reflections; }
};

}
