/*
 * Reads a TrueType font from memory, measures and shapes text with it, and draws glyphs as
 * distance fields. The constructor opens the same bytes twice in FreeType: one face serves lookups
 * and metrics beside a HarfBuzz font, and the other serves Render. Render takes a lock, while
 * Shape reuses a single buffer without one, so two threads must not shape with the same typeface
 * at once.
 */
#include "engine/ui/text/Typeface.h"

#include "engine/data/ContentError.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <mutex>

namespace qel {
namespace {

// The library goes straight into its owner's field, so the owner still frees it when this throws.
// FreeType does not copy the bytes, so they must outlive the face.
FT_Face OpenFace(FT_Library& library, const std::string& bytes)
{
    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    if (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, data, std::ssize(bytes), 0, &face) ||
        !FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, Typeface::kPixelsPerEm))
        throw ContentError("this is not a TrueType font");
    return face;
}

}

/// Each typeface has a library of its own, because a library is not safe to share between threads.
struct Typeface::Faces {
    ~Faces()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // This also closes the faces opened from the library. The bytes they read are a member, so
        // they go after this body has run.
        FT_Done_FreeType(freeType);
    }

    std::string bytes;
    FT_Library freeType = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
};

/// The same outlines again, for drawing glyphs on whichever thread asks.
struct Typeface::Outlines {
    ~Outlines() { FT_Done_FreeType(freeType); }

    std::mutex inUse;
    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
};

std::shared_ptr<Asset> Typeface::Decode(std::string bytes, std::string_view)
{
    return std::make_shared<Typeface>(std::move(bytes));
}

Typeface::Typeface(std::string bytes) : _faces(std::make_unique<Faces>()), _drawing(std::make_unique<Outlines>())
{
    Faces& faces = *_faces;
    // The string must be in its final place before both faces and the blob take pointers into it.
    faces.bytes = std::move(bytes);
    faces.outlines = OpenFace(faces.freeType, faces.bytes);
    _drawing->face = OpenFace(_drawing->freeType, faces.bytes);

    hb_blob_t* blob = hb_blob_create(faces.bytes.data(), faces.bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    faces.shaper = hb_font_create(face);
    faces.buffer = hb_buffer_create();
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const
{
    return FT_Get_Char_Index(_faces->outlines, character) != 0;
}

float Typeface::ascent() const
{
    return float(_faces->outlines->ascender) / float(_faces->outlines->units_per_EM);
}

float Typeface::descent() const
{
    // FreeType counts the descender as negative below the baseline: -500 at 2000 units per em
    // gives 0.25.
    return float(-_faces->outlines->descender) / float(_faces->outlines->units_per_EM);
}

void Typeface::Shape(std::span<const uint32_t> text, size_t begin, size_t end, std::vector<Glyph>& glyphs) const
{
    hb_buffer_t* buffer = _faces->buffer;
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text, so characters outside the range can still affect joining, and
    // clusters count from the start of the text, not from `begin`.
    hb_buffer_add_codepoints(buffer, text.data(), int(text.size()), begin, int(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_faces->shaper, buffer, nullptr, 0);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The shaper has no scale set, so its positions are in font units and need dividing.
    const float em = _faces->outlines->units_per_EM;
    glyphs.clear();
    for (unsigned i = 0; i < hb_buffer_get_length(buffer); ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, Vec2(places[i].x_offset, places[i].y_offset) / em,
                          float(places[i].x_advance) / em});
}

Typeface::Picture Typeface::Render(uint32_t glyph) const
{
    // The field is measured from a bitmap: measuring it from the outline goes wrong where contours overlap.
    const std::scoped_lock drawing(_drawing->inUse);
    const FT_GlyphSlot slot = _drawing->face->glyph;
    // Loading draws a plain bitmap, and the second call turns that into a distance field. A space
    // has no rows and gives an empty picture, as a failure does.
    if (FT_Load_Glyph(_drawing->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) ||
        slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    // A top of 36 with 48 rows puts the bottom at -12 pixels, or -0.25 em.
    Picture picture{{bitmap.width, bitmap.rows},
                    Vec2(slot->bitmap_left, slot->bitmap_top - int(bitmap.rows)) / float(kPixelsPerEm)};
    for (int row = 0; row < picture.size.y; ++row)
        std::copy_n(bitmap.buffer + ptrdiff_t(row) * bitmap.pitch, bitmap.width, std::back_inserter(picture.distances));
    return picture;
}

}
