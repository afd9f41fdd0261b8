#include "platform/pictures.h"

#include "engine/files.h"
#include "engine/picture_scales.h"
#include "engine/platform.h"

#include <spng.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace korvash {
namespace {

/// Deflate writes at least one bit for every 258 bytes, however alike they are.
constexpr std::uint64_t mostPackedBytesPerByte = 1032;

/// Reads a PNG file with libspng from the top down, a band of rows at a time, so that only a texture ever holds a
/// whole picture. Before a row is read its header has been checked: of a size that the game's pictures have, and not
/// more pixels than the file can hold, so that a damaged file is refused before memory is set aside for it.
class Decoder {
public:
    explicit Decoder(const std::string& path) : path(path), file(std::fopen(path.c_str(), "rb"))
    {
        if (!file || !context || std::fseek(file.get(), 0, SEEK_END) != 0)
            fail();
        const long fileBytes = std::ftell(file.get());
        std::rewind(file.get());

        // A chunk with a wrong checksum is damage, not a detail to pass over: a picture without its density would
        // be shown at another size.
        check(spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR));
        check(spng_set_image_limits(context.get(), largestPicture, largestPicture));
        // The chunks that the game does not read are kept only up to this size.
        constexpr std::size_t chunkLimit = std::size_t{1} << 20;
        check(spng_set_chunk_limits(context.get(), chunkLimit, chunkLimit));
        check(spng_set_png_file(context.get(), file.get()));
        check(spng_decode_chunks(context.get())); // those before the pixels, so that none of them is damaged
        check(spng_get_ihdr(context.get(), &header));
        // Rows of several passes could not be read band by band. The game's pictures are written in one.
        if (header.interlace_method != SPNG_INTERLACE_NONE)
            fail();
        std::size_t rawBytes = 0;
        check(spng_decoded_image_size(context.get(), SPNG_FMT_PNG, &rawBytes));
        if (fileBytes <= 0 ||
            (rawBytes + header.height) / mostPackedBytesPerByte > static_cast<std::uint64_t>(fileBytes))
            fail();

        spng_trns transparency{};
        hasAlpha = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ||
                   header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                   spng_get_trns(context.get(), &transparency) == 0;
        readDensity();
    }

    int width() const { return static_cast<int>(header.width); }
    int height() const { return static_cast<int>(header.height); }
    Size pixelSize() const { return {width(), height()}; }
    /// A picture with more pixels per metre than 72 dots an inch is sharper, not larger: it is shown at this size.
    Size shownSize() const { return {std::round(width() / densityX), std::round(height() / densityY)}; }
    /// A picture without alpha gets a format without it, which is drawn without blending.
    Uint32 format() const { return hasAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888; }

    /// The next rows, into the top of a surface of the picture's width and `format`. Once the last row is read, the
    /// rest of the file is checked too: the checksum of the last pixels and the end are only found after them, so a
    /// caller holds on to no rows until all have been read.
    void readRows(SDL_Surface& surface, int count)
    {
        if (row.empty()) {
            check(spng_decode_image(context.get(), nullptr, 0, SPNG_FMT_RGBA8,
                                    SPNG_DECODE_PROGRESSIVE | SPNG_DECODE_TRNS));
            row.resize(std::size_t{header.width} * 4);
        }
        for (int y = 0; y < count; ++y) {
            const int result = spng_decode_row(context.get(), row.data(), row.size());
            if (result != 0 && (result != SPNG_EOI || rowsRead + 1 != height()))
                fail();
            ++rowsRead;
            toPixels(static_cast<unsigned char*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
        }
        if (rowsRead == height())
            check(spng_decode_chunks(context.get()));
    }

private:
    [[noreturn]] void fail() const { throw AssetError(path); }

    void check(int result) const
    {
        if (result != 0)
            fail();
    }

    void readDensity()
    {
        // A file gives its density once, before its pixels. libspng passes over one beyond the 2^31 - 1 pixels a metre
        // that a PNG file may give, as though there were none, takes the last of several, and reads one after the
        // pixels too late: each way the picture would be shown at another size.
        const DensityChunks given = densityChunks();
        if (given.beforePixels > 1 || given.afterPixels > 0)
            fail();
        spng_phys physical{};
        if (spng_get_phys(context.get(), &physical) != 0) {
            if (given.beforePixels > 0)
                fail();
            return;
        }
        if (physical.unit_specifier != 1)
            return;
        densityX = physical.ppu_x / pixelsPerMetreAtOne;
        densityY = physical.ppu_y / pixelsPerMetreAtOne;
        const auto bounded = [](double value) { return value >= 1 - 1e-3 && value <= largestDensity; };
        if (!bounded(densityX) || !bounded(densityY))
            fail();
    }

    /// How many chunks give a density, read or not, before the first of the pixels and after it.
    struct DensityChunks {
        int beforePixels = 0;
        int afterPixels = 0;
    };

    /// Walks the file's chunks by their lengths alone: libspng checks those it reads, and a damaged length ends the
    /// walk where it would end libspng's reading.
    DensityChunks densityChunks() const
    {
        std::FILE* in = file.get();
        const long resume = std::ftell(in);
        constexpr long signatureBytes = 8;
        if (resume < 0 || std::fseek(in, signatureBytes, SEEK_SET) != 0)
            fail();
        DensityChunks given;
        bool pixels = false;
        std::array<unsigned char, 8> chunk{}; // its length and its type
        while (std::fread(chunk.data(), 1, chunk.size(), in) == chunk.size()) {
            pixels = pixels || std::memcmp(chunk.data() + 4, "IDAT", 4) == 0;
            if (std::memcmp(chunk.data() + 4, "pHYs", 4) == 0)
                ++(pixels ? given.afterPixels : given.beforePixels);
            const long length = long{chunk[0]} << 24 | long{chunk[1]} << 16 | long{chunk[2]} << 8 | long{chunk[3]};
            if (std::fseek(in, length + 4, SEEK_CUR) != 0) // past its data and checksum
                break;
        }
        if (std::fseek(in, resume, SEEK_SET) != 0)
            fail();
        return given;
    }

    /// From libspng's bytes, red first, to the texture's pixels.
    void toPixels(unsigned char* to) const
    {
        const unsigned char* from = row.data();
        for (int x = 0; x < width(); ++x, from += 4, to += 4) {
            const Uint32 pixel = Uint32{from[3]} << 24 | Uint32{from[0]} << 16 | Uint32{from[1]} << 8 | from[2];
            std::memcpy(to, &pixel, sizeof pixel);
        }
    }

    std::string path;
    sdl::Handle<std::FILE, std::fclose> file;
    sdl::Handle<spng_ctx, spng_ctx_free> context{spng_ctx_new(0)};
    spng_ihdr header{};
    bool hasAlpha = false;
    double densityX = 1; ///< pixels for each unit of its shown size
    double densityY = 1;
    std::vector<unsigned char> row; ///< as libspng hands it over, once the pixels are being read
    int rowsRead = 0;
};

/// Reduces a picture by less than half with little blur; each frame is reduced on its own, so that it may reach as far
/// as it needs. It overshoots at a hard edge, as of the walker's and the cars' pixels, which `keepWithinCovered`
/// undoes.
constexpr stbir_filter reductionFilter = STBIR_FILTER_CATMULLROM;

/// The texel in which an edge at this many texels lies, as the canvas rounds it.
int edge(double texels)
{
    return nearestEdge(static_cast<float>(texels));
}

/// Rows [first, last) of the texels that a frame fills in a reduced texture, which are worked out side by side.
struct Band {
    SDL_Rect frame; ///< in the file's texels
    SDL_Rect fills; ///< in the texture's
    SDL_Rect area;  ///< of the texture, with the texels that repeat the frame's edges
    int first = 0;  ///< of the rows of `area`
    int last = 0;
};

/// How a band's texels lie over those of its frame: stretched to whole texels, by less than one, so that both of the
/// frame's edges are sharp, and reaching the frame's rows [top, bottom), from the frame's top. Its rows before those
/// and after them reach no texel of the band, so that the band comes out as it would as part of the whole frame.
struct Stretch {
    Vec2 scale;  ///< the band's texels for each of the frame's
    Vec2 offset; ///< of the band's first texel, in the band's texels, from the first of the frame's that it reaches
    int top = 0;
    int bottom = 0;
};

Stretch stretchOf(const Band& band)
{
    const SDL_Rect& frame = band.frame;
    const float across = static_cast<float>(band.fills.w) / static_cast<float>(frame.w);
    const float down = static_cast<float>(band.fills.h) / static_cast<float>(frame.h);
    const auto shift = static_cast<float>(band.area.y - band.fills.y);
    const int reach = static_cast<int>(std::ceil(2 / down)) + 2;
    const int top = std::clamp(static_cast<int>(std::floor((band.first + shift) / down)) - reach, 0, frame.h - 1);
    const int bottom = std::clamp(static_cast<int>(std::ceil((band.last + shift) / down)) + reach, top + 1, frame.h);
    return {{across, down},
            {static_cast<float>(band.area.x - band.fills.x),
             shift + static_cast<float>(band.first) - static_cast<float>(top) * down},
            top,
            bottom};
}

/// The frame's texels [first, last] under the band's texel `at`, along one axis. Where the band's texel begins or ends
/// on an edge between the frame's texels, its position comes out a rounding either side of it, and the texel beyond the
/// edge, which it does not cover, would let through the filter's overshoot of the hard edge there; it is left out.
std::pair<int, int> covered(int at, float scale, float offset, int count)
{
    constexpr double rounding = 1e-3; // of a texel: more than the error of the floats, too little of a texel to show
    const double from = (at + static_cast<double>(offset)) / scale;
    const double to = (at + 1 + static_cast<double>(offset)) / scale;
    const int first = std::clamp(static_cast<int>(std::floor(from + rounding)), 0, count - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(to - rounding)) - 1, first, count - 1);
    return {first, last};
}

/// Keeps each channel of each texel of `to` between the lowest and the highest of the frame's texels that it covers,
/// so that no pixel at a hard edge comes out lighter or darker than both sides of it. The colours of clear texels count
/// for nothing, as they are never seen.
void keepWithinCovered(const unsigned char* from, int fromPitch, SDL_Point frame, unsigned char* to, int toPitch,
                       SDL_Point band, const Stretch& stretch, bool alpha)
{
    using Range = std::array<Uint8, 8>; // the lowest of each of the four bytes, then the highest
    constexpr Range empty{255, 255, 255, 255, 0, 0, 0, 0};
    const auto widen = [](Range& range, const Range& by, bool colour) {
        for (int channel = colour ? 0 : 3; channel < 4; ++channel) {
            range[channel] = std::min(range[channel], by[channel]);
            range[channel + 4] = std::max(range[channel + 4], by[channel + 4]);
        }
    };
    // Across first: for each of the frame's rows, the range under each of the band's columns.
    const int rows = stretch.bottom - stretch.top;
    std::vector<Range> alongRows(std::size_t(rows) * band.x, empty);
    for (int y = 0; y < rows; ++y) {
        const unsigned char* row = from + std::ptrdiff_t{y} * fromPitch;
        for (int x = 0; x < band.x; ++x) {
            Range& range = alongRows[std::size_t(y) * band.x + x];
            const auto [first, last] = covered(x, stretch.scale.x, stretch.offset.x, frame.x);
            for (int column = first; column <= last; ++column) {
                const unsigned char* texel = row + std::ptrdiff_t{column} * 4;
                const Range one{texel[0], texel[1], texel[2], texel[3], texel[0], texel[1], texel[2], texel[3]};
                widen(range, one, !alpha || texel[3] > 0);
            }
        }
    }
    for (int y = 0; y < band.y; ++y) {
        const auto [first, last] = covered(y, stretch.scale.y, stretch.offset.y, rows);
        unsigned char* texel = to + std::ptrdiff_t{y} * toPitch;
        for (int x = 0; x < band.x; ++x, texel += 4) {
            Range range = empty;
            for (int row = first; row <= last; ++row)
                widen(range, alongRows[std::size_t(row) * band.x + x], true);
            for (int channel = 0; channel < 4; ++channel) {
                if (range[channel] <= range[channel + 4])
                    texel[channel] = std::clamp(texel[channel], range[channel], range[channel + 4]);
            }
        }
    }
}

/// Rows of a picture as they are decoded, the first of them its row `top`.
struct DecodedRows {
    const SDL_Surface& surface;
    int top = 0;
};

/// Into `reduced`, whose first row is the texture's row `reducedTop`.
void reduceBand(const DecodedRows& dense, SDL_Surface& reduced, int reducedTop, const Band& band)
{
    const SDL_Rect& frame = band.frame;
    const Stretch stretch = stretchOf(band);
    const auto* from = static_cast<const unsigned char*>(dense.surface.pixels) +
                       std::ptrdiff_t{frame.y + stretch.top - dense.top} * dense.surface.pitch +
                       std::ptrdiff_t{frame.x} * 4;
    auto* to = static_cast<unsigned char*>(reduced.pixels) +
               std::ptrdiff_t{band.area.y + band.first - reducedTop} * reduced.pitch + std::ptrdiff_t{band.area.x} * 4;
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(dense.surface.format->format);
    const int rows = band.last - band.first;
    if (stbir_resize_subpixel(from, frame.w, stretch.bottom - stretch.top, dense.surface.pitch, to, band.area.w, rows,
                              reduced.pitch, STBIR_TYPE_UINT8, 4, alpha ? 3 : STBIR_ALPHA_CHANNEL_NONE, 0,
                              STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP, reductionFilter, reductionFilter,
                              STBIR_COLORSPACE_LINEAR, nullptr, stretch.scale.x, stretch.scale.y, stretch.offset.x,
                              stretch.offset.y) == 0)
        throw std::bad_alloc();
    keepWithinCovered(from, dense.surface.pitch, {frame.w, frame.h}, to, reduced.pitch, {band.area.w, rows}, stretch,
                      alpha);
}

/// The texels that each frame fills in the texture: those that the canvas draws it from, whose edges in units it rounds
/// at the texture's density, as fine as its own.
std::vector<SDL_Rect> filledTexels(const std::vector<Rect>& frames, Vec2 density)
{
    std::vector<SDL_Rect> filled;
    filled.reserve(frames.size());
    for (const Rect& frame : frames) {
        SDL_Rect& fills = filled.emplace_back(texelsOf(frame, density));
        fills.w = std::max(1, fills.w);
        fills.h = std::max(1, fills.h);
    }
    // Frames that touch, as on a page of lines, keep to where the next begins.
    for (SDL_Rect& fills : filled) {
        for (const SDL_Rect& other : filled) {
            const bool rows = fills.y < other.y + other.h && other.y < fills.y + fills.h;
            const bool columns = fills.x < other.x + other.w && other.x < fills.x + fills.w;
            if (rows && other.x > fills.x && other.x < fills.x + fills.w)
                fills.w = other.x - fills.x;
            if (columns && other.y > fills.y && other.y < fills.y + fills.h)
                fills.h = other.y - fills.y;
        }
    }
    return filled;
}

/// Those of each frame and the texels around them, which repeat its edges for a frame that is drawn a pixel wider or
/// higher than it fills, wherever they are not another frame's. A packed page leaves room for all of them; where frames
/// touch, as the lines of a page drawn whole do, the one before takes a texel between them that rounding leaves, so
/// that no texel is written by two frames.
std::vector<SDL_Rect> withEdgesRepeated(const std::vector<SDL_Rect>& filled)
{
    std::vector<SDL_Rect> areas;
    areas.reserve(filled.size());
    for (std::size_t index = 0; index < filled.size(); ++index) {
        const SDL_Rect& fills = filled[index];
        SDL_Rect area = fills;
        const auto grow = [&](SDL_Rect edge) {
            SDL_Rect larger{};
            SDL_UnionRect(&area, &edge, &larger);
            for (std::size_t other = 0; other < filled.size(); ++other) {
                if (other != index && (SDL_HasIntersection(&larger, &filled[other]) ||
                                       (other < index && SDL_HasIntersection(&larger, &areas[other]))))
                    return;
            }
            area = larger;
        };
        grow({fills.x + fills.w, fills.y, 1, fills.h}); // first those that the canvas draws
        grow({fills.x, fills.y + fills.h, fills.w, 1});
        grow({fills.x - 1, fills.y, 1, fills.h});
        grow({fills.x, fills.y - 1, fills.w, 1});
        areas.push_back(area);
    }
    return areas;
}

/// Of a picture of `file` texels, to be reduced into a texture of `texture` texels: one band for each frame, of all of
/// its rows.
std::vector<Band> framesOf(const Reduction& reduction, SDL_Point file, SDL_Point texture)
{
    const Vec2 density{static_cast<float>(file.x) / reduction.size.width,
                       static_cast<float>(file.y) / reduction.size.height};
    const auto factor = static_cast<float>(reduction.factor);
    std::vector<Rect> units = reduction.frames;
    if (units.empty())
        units.push_back({{}, reduction.size});
    std::vector<SDL_Rect> frames;
    frames.reserve(units.size());
    for (const Rect& frame : units)
        frames.push_back(texelsOf(frame, density));
    const std::vector<SDL_Rect> filled = filledTexels(units, {density.x * factor, density.y * factor});
    const std::vector<SDL_Rect> areas = withEdgesRepeated(filled);

    const SDL_Rect picture{0, 0, file.x, file.y};
    const SDL_Rect texels{0, 0, texture.x, texture.y};
    std::vector<Band> bands;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        Band band{.fills = filled[index], .area = areas[index]};
        if (!SDL_IntersectRect(&frames[index], &picture, &band.frame) || band.fills.w <= 0 || band.fills.h <= 0 ||
            !SDL_IntersectRect(&band.area, &texels, &band.area))
            continue;
        band.last = band.area.h;
        bands.push_back(band);
    }
    return bands;
}

/// The rows of a band: as many as a frame of the city's has, at the most.
constexpr int bandRows = 64;

/// The bands of the frames' rows among the texture's rows [top, bottom).
std::vector<Band> bandsAmong(const std::vector<Band>& frames, int top, int bottom)
{
    std::vector<Band> bands;
    for (Band band : frames) {
        const int end = std::min(band.area.y + band.area.h, bottom) - band.area.y;
        for (band.first = std::max(top - band.area.y, 0); band.first < end; band.first += bandRows) {
            band.last = std::min(band.first + bandRows, end);
            bands.push_back(band);
        }
    }
    return bands;
}

/// On several cores, as a window's size changes while the player waits.
void reduceBands(const DecodedRows& dense, SDL_Surface& reduced, int reducedTop, const std::vector<Band>& bands,
                 const std::string& path)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < bands.size(); index = next++)
                reduceBand(dense, reduced, reducedTop, bands[index]);
        } catch (const std::bad_alloc&) {
            failed = true;
            next = bands.size();
        }
    };
    {
        constexpr unsigned mostHelpers = 8;
        std::vector<std::jthread> helpers(std::min(std::thread::hardware_concurrency(), mostHelpers));
        for (std::jthread& helper : helpers)
            helper = std::jthread(work);
        work();
    }
    if (failed)
        throw sdl::Error("cannot reduce " + path);
}

sdl::Surface newSurface(const Decoder& picture, int height, const std::string& path)
{
    sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width(), height, 32, picture.format()));
    if (!surface)
        throw sdl::Error("cannot load " + path);
    return surface;
}

} // namespace

int nearestEdge(float value)
{
    // The small bias decides edges that lie on half a pixel the same way for both neighbours, whatever their rounding.
    return static_cast<int>(std::floor(value + 0.503f));
}

SDL_Rect texelsOf(const Rect& part, Vec2 density)
{
    return {nearestEdge(part.x * density.x), nearestEdge(part.y * density.y), nearestEdge(part.width * density.x),
            nearestEdge(part.height * density.y)};
}

Size measurePicture(const std::string& path)
{
    return Decoder(path).shownSize();
}

BakedPicture pictureFor(const std::string& path, float windowScale)
{
    BakedPicture chosen{path};
    for (const float scale : pictureScales) {
        std::string file = scaledPictureFile(path, scale);
        if (scale > 1 && !fileExists(file))
            continue;
        chosen = {std::move(file), scale};
        if (scale >= windowScale * 0.999f) // a hair less for rounding
            break;
    }
    return chosen;
}

sdl::Surface loadPicture(const std::string& path)
{
    Decoder picture(path);
    sdl::Surface surface = newSurface(picture, picture.height(), path);
    picture.readRows(*surface, picture.height());
    return surface;
}

PictureTexture loadTexture(SDL_Renderer* renderer, const std::string& path)
{
    // Band by band, since a whole decoded picture beside its texture would be the game's peak of memory.
    constexpr int bandHeight = 32;

    Decoder picture(path);
    sdl::Texture texture(
        SDL_CreateTexture(renderer, picture.format(), SDL_TEXTUREACCESS_STATIC, picture.width(), picture.height()));
    const sdl::Surface rows = newSurface(picture, std::min(bandHeight, picture.height()), path);
    OpaqueParts opaqueParts;
    for (int y = 0; y < picture.height(); y += bandHeight) {
        const SDL_Rect band{0, y, picture.width(), std::min(bandHeight, picture.height() - y)};
        picture.readRows(*rows, band.h);
        if (!texture || SDL_UpdateTexture(texture.get(), &band, rows->pixels, rows->pitch) != 0)
            throw sdl::Error("cannot show " + path);
        for (int row = 0; row < band.h; ++row)
            opaqueParts.addRow(static_cast<const unsigned char*>(rows->pixels) + std::ptrdiff_t{row} * rows->pitch,
                               picture.width());
    }
    return {std::move(texture), std::move(opaqueParts), picture.pixelSize()};
}

std::vector<SDL_Rect> reducedAreas(const Reduction& reduction, SDL_Point file)
{
    const SDL_Point texture{std::max(1, edge(file.x * reduction.factor)), std::max(1, edge(file.y * reduction.factor))};
    std::vector<SDL_Rect> areas;
    for (const Band& frame : framesOf(reduction, file, texture))
        areas.push_back(frame.area);
    return areas;
}

PictureTexture loadTexture(SDL_Renderer* renderer, const std::string& path, const Reduction& reduction)
{
    // A stripe of the texture's rows at a time, from the file's rows that it reaches, as a whole decoded page beside
    // its texture would be the game's peak of memory. A stripe has bands enough for every core.
    constexpr int stripeRows = 4 * bandRows;

    Decoder picture(path);
    const SDL_Point file{picture.width(), picture.height()};
    const SDL_Point size{std::max(1, edge(file.x * reduction.factor)), std::max(1, edge(file.y * reduction.factor))};
    const std::vector<Band> frames = framesOf(reduction, file, size);
    struct Stripe {
        int top = 0;
        std::vector<Band> bands;
        int firstRow = 0; ///< of the file's, that it or a later stripe reaches
        int endRow = 0;   ///< after the last that it reaches
    };
    std::vector<Stripe> stripes;
    for (int top = 0; top < size.y; top += stripeRows) {
        Stripe& stripe = stripes.emplace_back(Stripe{top, bandsAmong(frames, top, top + stripeRows), file.y, 0});
        for (const Band& band : stripe.bands) {
            const Stretch stretch = stretchOf(band);
            stripe.firstRow = std::min(stripe.firstRow, band.frame.y + stretch.top);
            stripe.endRow = std::max(stripe.endRow, band.frame.y + stretch.bottom);
        }
    }
    for (std::size_t index = stripes.size() - 1; index-- > 0;)
        stripes[index].firstRow = std::min(stripes[index].firstRow, stripes[index + 1].firstRow);
    for (std::size_t index = 1; index < stripes.size(); ++index)
        stripes[index].endRow = std::max(stripes[index].endRow, stripes[index - 1].endRow);
    int held = 1; // the most rows that are held at once
    for (const Stripe& stripe : stripes)
        held = std::max(held, stripe.endRow - stripe.firstRow);

    sdl::Texture pixels(SDL_CreateTexture(renderer, picture.format(), SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    const sdl::Surface dense = newSurface(picture, std::min(held, file.y), path);
    const sdl::Surface reduced(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, std::min(stripeRows, size.y), 32, picture.format()));
    if (!pixels || !reduced)
        throw sdl::Error("cannot load " + path);
    OpaqueParts opaqueParts;
    int denseTop = 0; // the file's row that is the first of `dense`
    int denseEnd = 0; // after the last that has been read
    for (const Stripe& stripe : stripes) {
        // The rows that neither this stripe nor a later one reaches make room for those that it does.
        const int dropped = std::clamp(stripe.firstRow - denseTop, 0, denseEnd - denseTop);
        auto* rows = static_cast<unsigned char*>(dense->pixels);
        std::memmove(rows, rows + std::ptrdiff_t{dropped} * dense->pitch,
                     std::size_t(denseEnd - denseTop - dropped) * dense->pitch);
        denseTop += dropped;
        for (; denseEnd < stripe.firstRow; denseTop = ++denseEnd)
            picture.readRows(*dense, 1);
        if (denseEnd < stripe.endRow) {
            const sdl::Surface unread(
                SDL_CreateRGBSurfaceWithFormatFrom(rows + std::ptrdiff_t{denseEnd - denseTop} * dense->pitch, file.x,
                                                   stripe.endRow - denseEnd, 32, dense->pitch, picture.format()));
            if (!unread)
                throw sdl::Error("cannot load " + path);
            picture.readRows(*unread, stripe.endRow - denseEnd);
            denseEnd = stripe.endRow;
        }

        const SDL_Rect band{0, stripe.top, size.x, std::min(stripeRows, size.y - stripe.top)};
        std::memset(reduced->pixels, 0, std::size_t(reduced->pitch) * reduced->h);
        reduceBands({*dense, denseTop}, *reduced, stripe.top, stripe.bands, path);
        if (SDL_UpdateTexture(pixels.get(), &band, reduced->pixels, reduced->pitch) != 0)
            throw sdl::Error("cannot show " + path);
        for (int row = 0; row < band.h; ++row)
            opaqueParts.addRow(
                static_cast<const unsigned char*>(reduced->pixels) + std::ptrdiff_t{row} * reduced->pitch, size.x);
    }
    // The checksum of the last rows and the file's end, which no stripe may have reached.
    for (; denseEnd < file.y; ++denseEnd)
        picture.readRows(*dense, 1);
    return {std::move(pixels), std::move(opaqueParts), picture.pixelSize()};
}

bool savePicture(SDL_Renderer* renderer, const SDL_Rect& area, const std::string& path)
{
    std::vector<unsigned char> pixels(std::size_t{3} * area.w * area.h);
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGB24, pixels.data(), 3 * area.w) != 0)
        return false;
    const sdl::Handle<spng_ctx, spng_ctx_free> encoder(spng_ctx_new(SPNG_CTX_ENCODER));
    sdl::Handle<std::FILE, std::fclose> file(std::fopen(path.c_str(), "wb"));
    if (!encoder || !file)
        return false;
    spng_ihdr header{.width = static_cast<std::uint32_t>(area.w),
                     .height = static_cast<std::uint32_t>(area.h),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR};
    const bool encoded =
        spng_set_ihdr(encoder.get(), &header) == 0 && spng_set_png_file(encoder.get(), file.get()) == 0 &&
        spng_encode_image(encoder.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0;
    return std::fclose(file.release()) == 0 && encoded; // only once the last bytes are on their way to the disk
}

} // namespace korvash
