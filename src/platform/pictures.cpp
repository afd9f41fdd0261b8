#include "platform/pictures.h"

#include "engine/platform.h"

#include <isa-l/igzip_lib.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace korvash {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";

std::uint32_t bigEndian(const unsigned char* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// What the chunks before the pixels say.
struct Header {
    int width = 0;
    int height = 0;
    int channels = 0; ///< 3, or 4 with alpha
    std::uint32_t perMetreX = 0;
    std::uint32_t perMetreY = 0;

    void read(std::string_view type, const unsigned char* data, std::size_t length, const std::string& path)
    {
        if (type == "IHDR") {
            // Eight bits to a channel, truecolour, the standard compression and filters, and no interlacing:
            // the game's own pictures and its screenshots are all of this kind.
            constexpr std::array<unsigned char, 5> rgb{8, 2, 0, 0, 0};
            constexpr std::array<unsigned char, 5> rgba{8, 6, 0, 0, 0};
            if (length != 13 ||
                !(std::equal(rgb.begin(), rgb.end(), data + 8) || std::equal(rgba.begin(), rgba.end(), data + 8)))
                throw AssetError(path);
            width = static_cast<int>(bigEndian(data));
            height = static_cast<int>(bigEndian(data + 4));
            channels = data[9] == 6 ? 4 : 3;
            if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
                throw AssetError(path);
        } else if (type == "pHYs" && length == 9 && data[8] == PNG_RESOLUTION_METER) {
            perMetreX = bigEndian(data);
            perMetreY = bigEndian(data + 4);
        }
    }

    /// A picture with more pixels per metre than 72 dots an inch is sharper, not larger: it is shown at this size.
    Size shownSize() const
    {
        constexpr double onePerMetre = 2835;
        const Size pixels{width, height};
        if (perMetreX == 0 || perMetreY == 0)
            return pixels;
        return {std::round(pixels.width * onePerMetre / perMetreX),
                std::round(pixels.height * onePerMetre / perMetreY)};
    }
};

unsigned char paeth(int left, int above, int aboveLeft)
{
    const int guess = left + above - aboveLeft;
    const int toLeft = std::abs(guess - left);
    const int toAbove = std::abs(guess - above);
    const int toAboveLeft = std::abs(guess - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return static_cast<unsigned char>(left);
    return static_cast<unsigned char>(toAbove <= toAboveLeft ? above : aboveLeft);
}

/// Decodes a PNG file from the top down, a band of rows at a time, so that only a texture ever holds a whole picture.
/// ISA-L unpacks the rows twice as fast as zlib, which brings a full-screen picture within the time of a frame.
class Decoder {
public:
    /// Reads the chunks up to the pixels.
    explicit Decoder(const std::string& path) : path(path), file(std::fopen(path.c_str(), "rb"))
    {
        std::array<char, signature.size()> start{};
        if (!file || !read(start.data(), start.size()) || std::string_view(start.data(), start.size()) != signature)
            fail();
        for (std::vector<unsigned char> data; startChunk() != "IDAT";) {
            if (type == "IEND" || left > 1 << 20)
                fail();
            data.resize(left);
            if (!read(data.data(), data.size()))
                fail();
            checksum = crc32(checksum, data.data(), static_cast<uInt>(data.size()));
            left = 0;
            endChunk();
            header.read(type, data.data(), data.size(), path);
        }
        if (header.channels == 0)
            fail();
        isal_inflate_init(stream.get());
        stream->crc_flag = ISAL_ZLIB;
        rowBytes = 1 + static_cast<std::size_t>(header.width) * header.channels;
        above.resize(rowBytes);
    }

    int width() const { return header.width; }
    int height() const { return header.height; }
    Size shownSize() const { return header.shownSize(); }
    /// A picture without alpha gets a format without it, which is drawn without blending.
    Uint32 format() const { return header.channels == 4 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888; }

    /// The next rows, into the top of a surface of the picture's width and `format`.
    void readRows(SDL_Surface& surface, int count)
    {
        band.resize(rowBytes * count);
        unpack(band.data(), band.size());
        for (int y = 0; y < count; ++y) {
            unsigned char* row = band.data() + rowBytes * y;
            unfilter(row, y == 0 ? above.data() : row - rowBytes);
            toPixels(row + 1, static_cast<unsigned char*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
        }
        std::memcpy(above.data(), band.data() + rowBytes * (count - 1), rowBytes);

        rowsRead += count;
        if (rowsRead == height())
            finish();
    }

private:
    [[noreturn]] void fail() const { throw AssetError(path); }

    bool read(void* to, std::size_t count) { return std::fread(to, 1, count, file.get()) == count; }

    /// Reads the length and type of the next chunk, whose checksum begins with the type.
    std::string_view startChunk()
    {
        std::array<unsigned char, 8> lengthAndType{};
        if (!read(lengthAndType.data(), lengthAndType.size()))
            fail();
        left = bigEndian(lengthAndType.data());
        type.assign(reinterpret_cast<const char*>(lengthAndType.data() + 4), 4);
        checksum = crc32(0, lengthAndType.data() + 4, 4);
        return type;
    }

    void endChunk()
    {
        std::array<unsigned char, 4> expected{};
        if (!read(expected.data(), expected.size()) || bigEndian(expected.data()) != checksum)
            fail();
    }

    void unpack(unsigned char* to, std::size_t count)
    {
        stream->next_out = to;
        stream->avail_out = static_cast<std::uint32_t>(count);
        while (stream->avail_out > 0)
            unpackSome();
    }

    /// Reads on to the end of the stream and its checksum, which follow the last row and nothing else.
    void finish()
    {
        unsigned char beyond = 0;
        stream->next_out = &beyond;
        stream->avail_out = 1;
        while (stream->block_state != ISAL_BLOCK_FINISH) {
            unpackSome();
            if (stream->avail_out == 0)
                fail();
        }
    }

    /// Unpacks what it can, and once it can do no more, reads on in the file.
    void unpackSome()
    {
        const std::uint32_t room = stream->avail_out;
        if (stream->block_state == ISAL_BLOCK_FINISH || isal_inflate(stream.get()) != ISAL_DECOMP_OK)
            fail();
        if (stream->avail_in == 0 && stream->avail_out == room && stream->block_state != ISAL_BLOCK_FINISH)
            refill();
    }

    /// Hands the next piece of the packed pixels to the unpacker, from this chunk or the next.
    void refill()
    {
        while (left == 0) {
            endChunk();
            if (startChunk() != "IDAT")
                fail();
        }
        const std::size_t count = std::min<std::size_t>(left, packed.size());
        if (!read(packed.data(), count))
            fail();
        checksum = crc32(checksum, packed.data(), static_cast<uInt>(count));
        left -= static_cast<std::uint32_t>(count);
        stream->next_in = packed.data();
        stream->avail_in = static_cast<std::uint32_t>(count);
    }

    /// A row begins with the way in which its bytes were told from those to their left and above, to pack better.
    void unfilter(unsigned char* row, const unsigned char* up) const
    {
        const std::size_t step = header.channels;
        const auto left = [&](std::size_t i) { return i > step ? row[i - step] : 0; };
        const auto upLeft = [&](std::size_t i) { return i > step ? up[i - step] : 0; };
        switch (row[0]) {
        case 0: break;
        case 1:
            for (std::size_t i = 1; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + left(i));
            break;
        case 2:
            for (std::size_t i = 1; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + up[i]);
            break;
        case 3:
            for (std::size_t i = 1; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + (left(i) + up[i]) / 2);
            break;
        case 4:
            for (std::size_t i = 1; i < rowBytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + paeth(left(i), up[i], upLeft(i)));
            break;
        default: fail();
        }
    }

    void toPixels(const unsigned char* from, unsigned char* to) const
    {
        const bool hasAlpha = header.channels == 4;
        for (int x = 0; x < width(); ++x, from += header.channels, to += 4) {
            const Uint32 pixel =
                Uint32{hasAlpha ? from[3] : Uint8{255}} << 24 | Uint32{from[0]} << 16 | Uint32{from[1]} << 8 | from[2];
            std::memcpy(to, &pixel, sizeof pixel);
        }
    }

    std::string path;
    sdl::Handle<std::FILE, std::fclose> file;
    Header header;
    std::string type;       ///< of the chunk being read
    std::uint32_t left = 0; ///< of its bytes, still to read
    uLong checksum = 0;     ///< of those already read
    std::unique_ptr<inflate_state> stream = std::make_unique<inflate_state>();
    std::vector<unsigned char> packed = std::vector<unsigned char>(std::size_t{1} << 16);
    std::size_t rowBytes = 0; ///< with the filter's byte in front
    std::vector<unsigned char> band;
    std::vector<unsigned char> above; ///< the last row of the band before, zeros above the first
    int rowsRead = 0;
};

/// Finds the largest rectangle of clear pixels around a picture's middle pixel, such as a frame's window. It keeps
/// only the clear run through the middle column of each row, taken as the rows are read.
class ClearWindow {
public:
    explicit ClearWindow(int width) : width(width) {}

    /// A row of ARGB pixels.
    void addRow(const unsigned char* pixels)
    {
        const auto clear = [&](int x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, pixels + std::ptrdiff_t{x} * 4, sizeof pixel);
            return pixel >> 24 == 0;
        };
        Run run{width / 2, width / 2};
        if (clear(run.left)) {
            while (run.left > 0 && clear(run.left - 1))
                --run.left;
            while (run.right < width && clear(run.right))
                ++run.right;
        }
        runs.push_back(run);
    }

    /// Once all rows have been added.
    SDL_Rect largest() const
    {
        // The columns that the rows from the middle one to each row above it have clear, and to each row below.
        const int middle = static_cast<int>(runs.size()) / 2;
        const auto sharedRuns = [&](int step) {
            std::vector<Run> shared;
            Run common = runs[middle];
            for (int y = middle; y >= 0 && y < static_cast<int>(runs.size()); y += step) {
                common = {std::max(common.left, runs[y].left), std::min(common.right, runs[y].right)};
                if (common.width() <= 0)
                    break;
                shared.push_back(common);
            }
            return shared;
        };
        const std::vector<Run> up = sharedRuns(-1);
        const std::vector<Run> down = sharedRuns(1);

        SDL_Rect best{};
        for (int above = 0; above < static_cast<int>(up.size()); ++above) {
            for (int below = 0; below < static_cast<int>(down.size()); ++below) {
                const Run both{std::max(up[above].left, down[below].left),
                               std::min(up[above].right, down[below].right)};
                const int height = above + 1 + below;
                if (both.width() * height > best.w * best.h)
                    best = {both.left, middle - above, both.width(), height};
            }
        }
        return best;
    }

private:
    /// Columns [left, right), all clear.
    struct Run {
        int left = 0;
        int right = 0;
        int width() const { return right - left; }
    };

    int width;
    std::vector<Run> runs; ///< one for each row, from the top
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
    ClearWindow window(picture.width());
    for (int y = 0; y < picture.height(); y += bandHeight) {
        const SDL_Rect band{0, y, picture.width(), std::min(bandHeight, picture.height() - y)};
        picture.readRows(*rows, band.h);
        if (!texture || SDL_UpdateTexture(texture.get(), &band, rows->pixels, rows->pitch) != 0)
            throw sdl::Error("cannot show " + path);
        for (int row = 0; row < band.h; ++row)
            window.addRow(static_cast<const unsigned char*>(rows->pixels) + std::ptrdiff_t{row} * rows->pitch);
    }
    return {std::move(texture), window.largest()};
}

bool savePicture(SDL_Renderer* renderer, const SDL_Rect& area, const std::string& path)
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(area.w),
                    .height = static_cast<png_uint_32>(area.h),
                    .format = PNG_FORMAT_RGB};
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    return SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGB24, pixels.data(), 3 * area.w) == 0 &&
           png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

} // namespace korvash
