#include "platform/desktop.h"

#include "engine/files.h"
#include "engine/picture_scales.h"
#include "platform/pictures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include <fmt/core.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace korvash {
namespace {

constexpr Size pageSize{pageWidth, pageHeight};

/// The assets lie beside the program. Finding a gap now is kinder than stopping in the middle of a game.
std::string findAssets()
{
    const sdl::String base(SDL_GetBasePath());
    std::string directory = std::string(base ? base.get() : "./") + "assets/";

    const auto contents = readFile(directory + "contents.txt");
    if (!contents)
        throw AssetError(directory + "contents.txt");
    std::istringstream names(*contents);
    for (std::string name; names >> name;) {
        if (!fileExists(directory + name))
            throw AssetError(directory + name);
    }
    return directory;
}

std::string findSaves()
{
    const sdl::String path(SDL_GetPrefPath(nullptr, "Korvash"));
    if (!path)
        throw sdl::Error("no folder for saved games (XDG_DATA_HOME can name one that can be written)");
    return path.get();
}

std::string preferredLanguage()
{
    const sdl::Handle<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    return preferred && preferred->language ? preferred->language : "en";
}

/// Two copies on one folder would each save over the other's turns, so the second one keeps out of it entirely. It
/// speaks the desktop's language, as a new game does: the player's own choice lies in the settings, which belong to
/// the copy that runs, and the desktop's language is one that the player reads in any case.
std::unique_ptr<FolderLock> holdSaves(const std::string& folder)
{
    auto lock = std::make_unique<FolderLock>(folder);
    if (lock->heldElsewhere()) {
        const std::string_view shown(folder.data(), folder.find_last_not_of('/') + 1);
        if (preferredLanguage() == "de")
            throw SavesInUse(fmt::format("Korvash läuft schon mit den Spielständen in {}.", shown),
                             "Spiele in seinem Fenster weiter: Eine zweite Kopie würde über die dort gespielten Züge "
                             "speichern.");
        throw SavesInUse(fmt::format("Korvash is already running with the saved games in {}.", shown),
                         "Play on in its window: a second copy would save over the turns played there.");
    }
    return lock;
}

void request(const GraphicsAttributes& attributes)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

} // namespace

Size windowSizeFor(Size room)
{
    constexpr float titleBar = 48;
    const float fit = std::min(room.width / pageSize.width, (room.height - titleBar) / pageSize.height);
    return pageSize * std::max(1.0f, std::floor(fit * 2) / 2);
}

Desktop::Library::Library()
{
#ifdef __GLIBC__
    // The graphics driver holds the pixels of the large pictures in blocks of several MB and lets them go with their
    // page. Once one of them had been given back, glibc would raise its bar for blocks of their own above them and
    // keep the later ones in its heap, so that a long game grew by what it had freed. A fixed bar hands them back.
    // It lies above the blocks that come and go with every frame, whose own memory would slow each of them.
    constexpr int blockOfItsOwn = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, blockOfItsOwn);
#endif
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#ifdef __linux__
    // Without this folder there can be no Wayland, whose library would only add a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    // Without a display SDL falls back on drivers that draw into nothing, and the game would run unseen.
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || driver == "offscreen" || driver == "dummy")
        throw std::runtime_error("no display to open a window on");
    SDL_StopTextInput();
}

void SavesInUse::show() const
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Korvash", lines.c_str(), nullptr);
}

Desktop::Desktop() : assets(findAssets()), saves(findSaves()), savesLock(holdSaves(saves)), fonts(assets) {}

void Desktop::openView(const std::string& title, const GraphicsAttributes& attributes)
{
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    const Size size = windowSizeFor({room.w, room.h});

    request(attributes);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.width), static_cast<int>(size.height),
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    sdl::Renderer renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr);
    if (!renderer)
        throw sdl::Error("cannot open a window");

    // On a high-density screen the view has more pixels than the window has points.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    viewSize = {width, height};
    canvas = std::make_unique<Canvas>(std::move(renderer), fonts, assets, viewSize);

    SDL_SetWindowIcon(window.get(), loadPicture(assets + "icon.png").get());
    SDL_SetWindowMinimumSize(window.get(), static_cast<int>(pageSize.width / 2), static_cast<int>(pageSize.height / 2));
    SDL_ShowWindow(window.get());
}

Size Desktop::pictureSize(const std::string& file)
{
    return measurePicture(assets + file);
}

void Desktop::present(const DrawList& quads)
{
    canvas->draw(quads);
    canvas->present();
}

bool Desktop::capture(const DrawList& quads, const std::string& path)
{
    canvas->draw(quads);
    const bool saved = canvas->save(path);
    // The capture is the page as it stands, so showing it changes nothing. A frame that was drawn and never shown
    // would leave the software rasteriser unaware of the window's next new size, and that frame would stay black.
    canvas->present();
    return saved;
}

void Desktop::showKeyboard(bool shown)
{
    if (shown)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::string Desktop::deviceLanguage() const
{
    return preferredLanguage();
}

double Desktop::steadySeconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Vec2 Desktop::toView(int x, int y) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return Viewport(viewSize, {width, height}).toView({x + 0.5, y + 0.5});
}

} // namespace korvash
