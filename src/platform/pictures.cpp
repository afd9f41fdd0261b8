#include "platform/pictures.h"

#include "engine/files.h"
#include "engine/picture_scales.h"
#include "engine/platform.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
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
        spng_phys physical{};
        if (spng_get_phys(context.get(), &physical) != 0) {
            // libspng passes over a density beyond the 2^31 - 1 pixels a metre that a PNG file may give, as though
            // there were none, and the picture would be shown at another size.
            if (namesDensity())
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

    /// Whether a chunk before the pixels gives a density, read or not. Once libspng has read those chunks, they are
    /// known to be whole and few.
    bool namesDensity() const
    {
        std::FILE* in = file.get();
        const long resume = std::ftell(in);
        constexpr long signatureBytes = 8;
        bool named = false;
        if (resume < 0 || std::fseek(in, signatureBytes, SEEK_SET) != 0)
            fail();
        std::array<unsigned char, 8> chunk{}; // its length and its type
        while (!named && std::fread(chunk.data(), 1, chunk.size(), in) == chunk.size() &&
               std::memcmp(chunk.data() + 4, "IDAT", 4) != 0) {
            named = std::memcmp(chunk.data() + 4, "pHYs", 4) == 0;
            const long length = long{chunk[0]} << 24 | long{chunk[1]} << 16 | long{chunk[2]} << 8 | long{chunk[3]};
            if (std::fseek(in, length + 4, SEEK_CUR) != 0) // past its data and checksum
                break;
        }
        if (std::fseek(in, resume, SEEK_SET) != 0)
            fail();
        return named;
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

sdl::Surface newSurface(const Decoder& picture, int height, const std::string& path)
{
    sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width(), height, 32, picture.format()));
    if (!surface)
        throw sdl::Error("cannot load " + path);
    return surface;
}

} // namespace

Size measurePicture(const std::string& path)
{
    return Decoder(path).shownSize();
}

std::string pictureFor(const std::string& path, float windowScale)
{
    std::string chosen = path;
    for (const float scale : pictureScales) {
        const std::string file = scaledPictureFile(path, scale);
        if (scale > 1 && !fileExists(file))
            continue;
        chosen = file;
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
    return {std::move(texture), std::move(opaqueParts)};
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
