/*
 * Gives tests a platform without a device: it writes files to a folder of its own, draws into
 * memory, and notes sounds and host calls in lists that a test can read. Rolls come from a script
 * first and then from a generator with a fixed seed. Drawing sets itself up on the first paint,
 * and capture paints before it saves, so neither needs a window.
 */
#include "support/headless.h"

#include "engine/files.h"
#include "platform/pictures.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace korvash {
namespace {

/// In memory if possible: every scene saves the game, and waiting for a disk would take most of a test's time. Where
/// that memory is missing or cannot be written, as in some containers, the temporary folder does.
std::string createFolder()
{
    const std::filesystem::path memory = "/dev/shm";
    for (const std::filesystem::path& parent : {memory, std::filesystem::temp_directory_path()}) {
        std::string path = parent / "korvash-XXXXXX";
        // Replaces the six X's in place, so path holds the real name afterwards; null moves on to
        // the next parent.
        if (mkdtemp(path.data()))
            return path + '/';
    }
    throw std::runtime_error("cannot create a folder in " + memory.string() + " or in the temporary folder");
}

} // namespace

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << fmt::format("{}x{}{}", screen.size.width, screen.size.height,
                        screen.safeArea == Rect{{}, screen.size} ? "" : "_cut_out");
}

void RecordingHost::callVoid(const std::string&, const std::string& method, const std::vector<Argument>& arguments)
{
    std::string& call = calls.emplace_back(method);
    for (const Argument& argument : arguments)
        std::visit([&](const auto& value) { call += fmt::format(" {}", value); }, argument);
}

Headless::Headless() : folder(createFolder()), fonts(Headless::assetDirectory()) {}

Headless::~Headless()
{
    // A destructor must not throw, so a folder that cannot be removed is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string Headless::assetDirectory() const
{
    return KORVASH_ASSETS;
}

Size Headless::pictureSize(const std::string& file)
{
    return measurePicture(assetDirectory() + file);
}

void Headless::paint(const DrawList& quads)
{
    if (!canvas) {
        // Reached only without a canvas, so no renderer of one still draws on the surface that
        // this frees. A new screen size counts from the next openView, which drops the canvas.
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(screen.size.width),
                                                    static_cast<int>(screen.size.height), 32, SDL_PIXELFORMAT_RGB888));
        canvas = std::make_unique<Canvas>(sdl::Renderer(SDL_CreateSoftwareRenderer(pixels.get())), fonts,
                                          assetDirectory(), screen.size);
    }
    canvas->draw(quads);
    canvas->present();
}

bool Headless::capture(const DrawList& quads, const std::string& path)
{
    paint(quads);
    return canvas->save(path);
}

void Headless::playSound(const std::string& file)
{
    if (!fileExists(assetDirectory() + file))
        throw AssetError(file);
    sounds.push_back(file);
}

int Headless::nextRandom()
{
    ++rollsDrawn;
    // The generator gives 32 bits; dropping one leaves 31, which fit a non-negative int.
    if (rolls.empty())
        return static_cast<int>(generator() >> 1);
    const int value = rolls.front();
    rolls.pop_front();
    return value;
}

} // namespace korvash
