// Faces through FreeType: metrics rounded to whole pixels the way the platform reports them,
// glyphs rendered anti-aliased once and kept.
#include "platform/text/sized_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>

namespace platform::text {

namespace {

// Opens font files through FreeType and turns them into whole-pixel metrics and glyph coverage
// kept for reuse. Font::Sized asks FindSizedFace, which first settles which file serves the
// request and then finds or builds the SizedFace for that file, size and style. The constructor
// must fix the pixel size before any glyph is made, because Render relies on the size set in the
// FT_Face. FreeType has one glyph slot per face, so Render copies its result into a Glyph before
// the next load overwrites it. When no file can be used, the same calls answer with estimated
// metrics and boxes.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        // A failed start is kept as null and not tried again; the constructor then leaves face_
        // empty.
        if (FT_Init_FreeType(&made) != 0) made = nullptr;
        return made;
    }();
    return library;
}

// Converts font units to pixels, rounded to the nearest: 1900 units at 19 pixels with 2048 units
// per em is 17.63, so 18. unitsPerEm must not be zero.
int Scale(long units, int pixels, int unitsPerEm) {
    return static_cast<int>(std::lround(static_cast<double>(units) * pixels / unitsPerEm));
}

// A character height from a logical height; silly sizes are held to something drawable.
int CharacterHeight(const LogicalFont& logical, int ascender, int descender, int unitsPerEm) {
    // Stays 12 when the height is 0. A negative height is the character height itself, while a
    // positive one is a cell height that still includes the internal leading.
    int pixels = 12;
    if (logical.height < 0) pixels = -logical.height;
    // With ascender 1900, descender 500 and 2048 units per em, a cell of 22 gives 22 * 2048 / 2400
    // = 18.77, so 19 pixels.
    if (logical.height > 0)
        pixels = static_cast<int>(std::lround(static_cast<double>(logical.height) * unitsPerEm /
                                              std::max(1, ascender + descender)));
    return std::clamp(pixels, 1, 512);
}

// The average width the platform reports: the letter-frequency weighted average of the lower
// case letters and the space. Newer font tables average over every glyph instead, which makes
// metric-compatible faces look wider than the faces they stand in for.
int WeightedAverageUnits(FT_Face face) {
    // In order a to z, then the space. The weights add up to 1000, which is why the total is
    // divided by 1000.
    static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                    56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2, 166};
    long total = 0;
    for (int i = 0; i < 27; ++i) {
        const FT_ULong code = i < 26 ? static_cast<FT_ULong>('a' + i) : ' ';
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Unscaled loading answers in font units and needs no pixel size, which is not set yet
        // when the constructor calls this. One missing character gives 0, and the caller falls
        // back to the average stored in the font.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return 0;
        total += face->glyph->metrics.horiAdvance * weights[i];
    }
    return static_cast<int>(total / 1000);
}

// FreeType's reads of a face file: a count of 0 is a move, answered 0 when it is allowed.
unsigned long ReadFaceFile(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                           unsigned long count) {
    if (count == 0) return offset <= stream->size ? 0 : 1;
    const int file = static_cast<int>(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
        // Each read carries its own offset, so the descriptor's position is neither used nor
        // moved.
        const ssize_t got = pread(file, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        // End of file or an error leaves a short count, which FreeType takes as a failed read.
        if (got <= 0) break;
        done += static_cast<unsigned long>(got);
    }
    return done;
}

void CloseFaceFile(FT_Stream stream) {
    if (stream->descriptor.value >= 0) close(static_cast<int>(stream->descriptor.value));
    // Marks the descriptor as closed, so a second call does nothing.
    stream->descriptor.value = -1;
}

} // namespace

// The face file is read as FreeType asks for its parts rather than mapped whole: only the
// tables FreeType keeps take memory, not every page of the file it has looked at.
struct SizedFace::FaceHandle {
    // The open face keeps a pointer to this record, so it must stay at the same address until the
    // face is done.
    FT_StreamRec stream{};
    FT_Face face = nullptr;
    // Zero is a valid descriptor, so -1 has to stand for "no file".
    FaceHandle() { stream.descriptor.value = -1; }
    ~FaceHandle() {
        if (face) FT_Done_Face(face); // closes the stream
        else CloseFaceFile(&stream);
    }
    FaceHandle(const FaceHandle&) = delete;
    FaceHandle& operator=(const FaceHandle&) = delete;

    bool Open(const std::string& path, int index) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return false;
        stream.descriptor.value = file;
        struct stat status {};
        // The descriptor is already in the stream, so the destructor closes it after this early
        // return.
        if (fstat(file, &status) != 0 || status.st_size <= 0) return false;
        stream.size = static_cast<unsigned long>(status.st_size);
        stream.read = ReadFaceFile;
        stream.close = CloseFaceFile;
        FT_Open_Args args{};
        args.flags = FT_OPEN_STREAM;
        args.stream = &stream;
        if (FT_Open_Face(Library(), &args, index, &face) != 0) {
            face = nullptr; // FreeType has closed the stream on its way out
            return false;
        }
        // A face with only fixed bitmaps is refused, since it cannot be set to any size asked for.
        // It stays open until the handle is destroyed.
        return FT_IS_SCALABLE(face);
    }
};

SizedFace::SizedFace(const FaceChoice& choice, const LogicalFont& logical) : choice_(choice) {
    if (!choice.path.empty() && Library()) {
        auto handle = std::make_unique<FaceHandle>();
        // The handle is kept only after a full success, so a non-null face_ means a scalable face
        // ready for sizing.
        if (handle->Open(choice.path, choice.index)) face_ = std::move(handle);
    }
    FT_Face face = face_ ? face_->face : nullptr;

    if (!face_) {
        // Estimates from the height alone. A cell height of 20 gives pixel size 18, ascent 17,
        // descent 5, height 22 and average width 9.
        pixelSize_ = logical.height < 0 ? std::clamp(-logical.height, 1, 512)
                                        : std::clamp(logical.height > 0 ? logical.height * 9 / 10 : 12, 1, 512);
        metrics_.ascent = pixelSize_ * 9 / 10 + 1;
        metrics_.descent = pixelSize_ / 4 + 1;
        metrics_.height = metrics_.ascent + metrics_.descent;
        metrics_.internalLeading = metrics_.height - pixelSize_;
        metrics_.averageWidth = metrics_.maximumWidth = std::max(1, pixelSize_ / 2);
        metrics_.strikeOffset = pixelSize_ / 3;
        return;
    }

    // Kept at 1 or more because Scale divides by it.
    const int upm = std::max<int>(1, face->units_per_EM);
    // FreeType gives the descender as negative below the baseline; here it is positive, like
    // usWinDescent.
    int ascender = face->ascender, descender = -face->descender;
    int averageUnits = 0, strikePosition = 0, strikeSize = 0, lineGap = face->height - ascender - descender;
    // The Windows ascent and descent replace the general ones when the table is present; version
    // 0xFFFF is FreeType's mark for an absent table.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascender = os2->usWinAscent;
        descender = os2->usWinDescent;
        averageUnits = os2->version >= 3 ? WeightedAverageUnits(face) : os2->xAvgCharWidth;
        if (averageUnits <= 0) averageUnits = os2->xAvgCharWidth;
        strikePosition = os2->yStrikeoutPosition;
        strikeSize = os2->yStrikeoutSize;
        // Only the part of the line gap that the Windows cell does not already cover is left. With
        // a gap of 200, a cell of 2350 and an hhea extent of 2200, 50 units remain; a negative
        // result becomes 0 below.
        if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA)))
            lineGap = hhea->Line_Gap - ((ascender + descender) - (hhea->Ascender - hhea->Descender));
    }
    if (ascender + descender <= 0) {
        ascender = upm * 9 / 10;
        descender = upm / 4;
    }
    pixelSize_ = CharacterHeight(logical, ascender, descender, upm);
    FaceMetrics& m = metrics_;
    // Rounding the two parts separately can miss the cell height by a pixel. In the 22 pixel
    // example the size is 19, the ascent 18 and the descent 5, making 23; the descent is then cut
    // to 4.
    m.ascent = Scale(ascender, pixelSize_, upm);
    m.descent = Scale(descender, pixelSize_, upm);
    // A cell height asked for is the cell height given.
    if (logical.height > 0 && logical.height <= 512) m.descent = std::max(0, logical.height - m.ascent);
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - pixelSize_);
    m.externalLeading = std::max(0, Scale(lineGap, pixelSize_, upm));

    int naturalAverage = averageUnits > 0 ? Scale(averageUnits, pixelSize_, upm) : 0;
    // A requested width stretches the face sideways only. At pixel size 16 with a natural average
    // of 8, a width of 10 gives a horizontal size of 20.
    int horizontal = pixelSize_;
    if (logical.width > 0 && naturalAverage > 0)
        horizontal = std::clamp(static_cast<int>(std::lround(static_cast<double>(pixelSize_) *
                                                             logical.width / naturalAverage)),
                                1, 1024);
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(horizontal), static_cast<FT_UInt>(pixelSize_));
    // Advance renders and keeps the glyph, so this must come after the pixel sizes are set.
    if (naturalAverage <= 0) naturalAverage = std::max(1, Advance(U'x'));
    m.averageWidth = logical.width > 0 ? logical.width : naturalAverage;
    m.maximumWidth = std::max(m.averageWidth, Scale(face->max_advance_width, horizontal, upm));
    // FreeType's underline position is negative below the baseline, hence the sign change.
    m.underlineOffset = std::max(1, Scale(-face->underline_position, pixelSize_, upm));
    m.underlineThickness = std::max(1, Scale(face->underline_thickness, pixelSize_, upm));
    m.strikeOffset = strikePosition > 0 ? Scale(strikePosition, pixelSize_, upm) : m.ascent / 3;
    m.strikeThickness = std::max(1, strikeSize > 0 ? Scale(strikeSize, pixelSize_, upm) : m.underlineThickness);
}

SizedFace::~SizedFace() = default;

// The returned reference stays good for the life of the face: low code points have their own
// allocation, and an unordered_map does not move its elements when it grows. A glyph that failed
// to render is kept too, as an empty one, and not tried again.
const Glyph& SizedFace::GlyphFor(char32_t codePoint) {
    if (codePoint < latin_.size()) {
        std::unique_ptr<Glyph>& slot = latin_[codePoint];
        if (!slot) slot = std::make_unique<Glyph>(Render(codePoint));
        return *slot;
    }
    auto found = others_.find(codePoint);
    if (found == others_.end()) found = others_.emplace(codePoint, Render(codePoint)).first;
    return found->second;
}

Glyph SizedFace::Box() const {
    // An outlined box the size of a small letter, for when no face could be loaded at all.
    Glyph g;
    // An average width of 9 and an ascent of 17 give a box 8 wide and 11 high with an advance of
    // 9, standing on the baseline.
    g.width = std::max(2, metrics_.averageWidth - 1);
    g.height = std::max(2, metrics_.ascent * 2 / 3);
    g.left = 0;
    g.top = g.height;
    g.advance = g.width + 1;
    g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1)
                g.coverage[static_cast<std::size_t>(y) * g.width + x] = 255;
    return g;
}

Glyph SizedFace::Render(char32_t codePoint) {
    if (!face_) {
        Glyph space;
        space.advance = metrics_.averageWidth;
        return codePoint == U' ' ? space : Box();
    }
    Glyph g;
    FT_Face face = face_->face;
    if (FT_Load_Char(face, codePoint, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    // Both effects change the outline, so they must come before rendering; emboldening also widens
    // the advance read below.
    if (choice_.emboldened) FT_GlyphSlot_Embolden(slot);
    if (choice_.slanted) FT_GlyphSlot_Oblique(slot);
    // The advance is in 64ths of a pixel, rounded to the nearest: 620 becomes 652 >> 6 = 10. It is
    // set before rendering, so a glyph that fails to render still moves the pen.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bitmap = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
        // The pitch can exceed the width and is negative when rows are stored bottom up, so the
        // offset is computed signed.
        const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
        for (int x = 0; x < g.width; ++x) {
            std::uint8_t value = 0;
            // Grey levels are stretched to 0 to 255. Mono rows hold eight pixels per byte, highest
            // bit first: x = 10 tests 0x20 in byte 1. Other pixel modes leave the coverage at 0.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                value = static_cast<std::uint8_t>(row[x] * 255 / std::max(1, bitmap.num_grays - 1));
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                value = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            g.coverage[static_cast<std::size_t>(y) * g.width + x] = value;
        }
    }
    return g;
}

std::shared_ptr<SizedFace> FindSizedFace(const LogicalFont& logical) {
    // Kept after their last font goes: the program makes and drops the same font on every
    // paint of some windows, and its glyphs should stay rendered.
    static std::map<std::string, FaceChoice> choices;
    static std::map<std::string, std::shared_ptr<SizedFace>> faces;
    // The size is left out, so one match serves every size of the same request.
    const std::string request = logical.faceName + "#" + std::to_string(logical.weight) + "#" +
                                std::to_string(logical.italic) + "#" +
                                std::to_string(logical.pitchAndFamily);
    auto chosen = choices.find(request);
    if (chosen == choices.end()) chosen = choices.emplace(request, MatchFace(logical)).first;
    const FaceChoice& choice = chosen->second;
    // Keyed by the file rather than the requested name, so two names that lead to one file share
    // its glyphs.
    const std::string key = choice.path + "#" + std::to_string(choice.index) + "#" +
                            std::to_string(logical.height) + "#" + std::to_string(logical.width) +
                            "#" + std::to_string(choice.emboldened) + std::to_string(choice.slanted);
    std::shared_ptr<SizedFace>& face = faces[key];
    if (!face) {
        // Drops the faces that only this map still holds. The new slot is null and so survives the
        // sweep, which keeps the reference `face` valid.
        if (faces.size() > 64) {
            for (auto it = faces.begin(); it != faces.end();)
                it = it->second && it->second.use_count() == 1 ? faces.erase(it) : std::next(it);
        }
        face = std::make_shared<SizedFace>(choice, logical);
    }
    return faces[key];
}

SizedFace& Font::Sized() {
    // Looked up at first use; holding the result also protects the face from the sweep in
    // FindSizedFace.
    if (!sized_) sized_ = FindSizedFace(logical_);
    return *sized_;
}

} // namespace platform::text
