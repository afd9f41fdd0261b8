/*
 * Plays the game on a simulated machine, whose clock moves on by a sixtieth of a second with each
 * frame(). Taps by caption, picture or tag are looked up among the buttons that the hit test
 * reaches, and end in tapAt(), which sends a touch through the director and runs one frame. A
 * search that fails throws, with the text of the page in the message. Pictures are made from the
 * draw list of the same node tree, and unlikeTexels() holds them against a copy that SDL makes
 * straight from the picture files.
 */
#include "support/driver.h"

#include "core/game.h"
#include "core/gamestate.h"
#include "core/text.h"
#include "engine/files.h"
#include "engine/picture_scales.h"
#include "engine/text_field.h"
#include "platform/pictures.h"
#include "ui/map_layer.h"
#include "ui/panel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace korvash {
namespace {

constexpr double framesPerSecond = 60;

// Compares the page as well as the rectangle, since frames on two atlas pages may have the same
// rectangle.
bool holdsPicture(Node& root, std::string_view frameName)
{
    const Atlas& atlas = director().atlas();
    const Rect frame = atlas.frame(frameName);
    const auto page = atlas.page(frameName);
    return std::ranges::any_of(Driver::findAll<Sprite>(root),
                               [&](Sprite* sprite) { return sprite->source() == frame && sprite->picture() == page; });
}

TextField& fieldWithKeyboard()
{
    const auto field = director().keyboardTarget();
    if (!field)
        throw std::runtime_error("no text field has the keyboard");
    return *field;
}

} // namespace

void Driver::switchOn()
{
    // Destroys the old director before the new one is built, so that the two never share the
    // machine.
    engine.reset();
    engine.emplace(machine);
}

void Driver::launch()
{
    switchOn();
    application.launch();
    frame();
}

void Driver::startBare()
{
    switchOn();
    application.prepare();
    gGamestate->titleMode = TitleMode::Never;
    gGamestate->savestate->introCompleted = true;
    anzahl_spieler = 1;
    // This scene stays at the bottom of the stack. With a building pushed on top there are two
    // scenes, and hasLeft() is true again once only this one remains.
    push(create<Scene>());
}

void Driver::restart()
{
    // Has to come before launch(), which throws away the director that is still running here.
    application.enterBackground();
    launch();
}

void Driver::push(std::shared_ptr<Scene> scene)
{
    director().pushScene(std::move(scene));
    frame();
}

void Driver::frame()
{
    machine.clock += 1 / framesPerSecond;
    director().advance();
}

void Driver::wait(double seconds)
{
    // Rounds to whole frames: 0.5 seconds make 30, and 0.005 seconds make none.
    for (auto left = std::lround(seconds * framesPerSecond); left > 0; --left)
        frame();
}

void Driver::waitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame, so one that already holds takes no time. The
    // deadline is on the simulated clock: 60 seconds are some 3600 frames, however fast they run.
    for (const double deadline = machine.clock + seconds; !condition(); frame()) {
        if (machine.clock > deadline)
            throw std::runtime_error("waited in vain on this page:\n" + page());
    }
}

void Driver::visit(Node& node, const std::function<void(Node&)>& visitor)
{
    if (!node.visible)
        return;
    // Parents come before their children and siblings keep their order, which is why find() can
    // take the last match as the topmost.
    visitor(node);
    for (const auto& child : node.children())
        visit(*child, visitor);
}

std::string Driver::page() const
{
    std::string text;
    const Label* previous = nullptr;
    for (const Label* label : findAll<Label>()) {
        // Only a label that overlaps the one just before it counts as its double, so the same
        // figure in two separate rows is listed twice.
        const bool liesOnItsShadow =
            previous && previous->text() == label->text() && boxOnScreen(*previous).intersects(boxOnScreen(*label));
        if (!liesOnItsShadow && !label->text().empty())
            text += label->text() + '\n';
        previous = label;
    }
    return text;
}

std::vector<MenuItem*> Driver::buttons() const
{
    auto items = findAll<MenuItem>();
    std::erase_if(items, [this](const MenuItem* item) {
        const Vec2 middle = boxOnScreen(*item).centre();
        return !Rect{{}, machine.screen.size}.contains(middle) ||
               director().runningScene()->touchTarget(middle) != item;
    });
    return items;
}

bool Driver::showsPicture(std::string_view frameName) const
{
    return holdsPicture(*director().runningScene(), frameName);
}

DrawList Driver::drawList() const
{
    DrawList list;
    list.reset(machine.screen.size);
    director().runningScene()->render(list, {});
    return list;
}

void Driver::screenshot(const std::string& path)
{
    if (!machine.capture(drawList(), path))
        throw std::runtime_error("cannot write " + path);
}

sdl::Surface Driver::drawAlone(const std::vector<const Node*>& nodes)
{
    DrawList list;
    list.reset(machine.screen.size);
    createPanel({{}, machine.screen.size}, colors::red)->render(list, {});
    // Rendering starts at the node itself, so it is given its parent's transform, or it would not
    // stand where it does on the page.
    for (const Node* node : nodes)
        node->render(list, node->parent() ? node->parent()->toScreen() : Transform{});
    const std::string path = machine.writableDirectory() + "alone.png";
    if (!machine.capture(list, path))
        throw std::runtime_error("cannot write " + path);
    return loadPicture(path);
}

Color Driver::colourAt(const sdl::Surface& picture, Vec2 point)
{
    const int x = static_cast<int>(std::floor(point.x));
    // The engine counts y upwards, a surface its rows downwards: in a picture 100 high, y = 0.5 is
    // row 99. Rounding down rather than towards zero keeps x = -0.5 from passing for column 0.
    const int y = picture->h - 1 - static_cast<int>(std::floor(point.y));
    if (x < 0 || y < 0 || x >= picture->w || y >= picture->h)
        throw std::out_of_range("the point lies off the screen");
    const auto* pixel = static_cast<const Uint8*>(picture->pixels) + std::ptrdiff_t{y} * picture->pitch +
                        std::ptrdiff_t{x} * picture->format->BytesPerPixel;
    // Starts at zero because a pixel may have fewer than four bytes, and the copy fills only
    // those.
    Uint32 value = 0;
    std::memcpy(&value, pixel, picture->format->BytesPerPixel);
    Color colour;
    SDL_GetRGB(value, picture->format, &colour.r, &colour.g, &colour.b);
    return colour;
}

int Driver::unlikePixels(const sdl::Surface& one, const sdl::Surface& other)
{
    int unlike = 0;
    for (int y = 0; y < one->h; ++y) {
        for (int x = 0; x < one->w; ++x) {
            // Aims at the middle of each pixel. If the second picture is smaller than the first,
            // colourAt() throws.
            const Vec2 pixel{x + 0.5f, y + 0.5f};
            unlike += !(colourAt(one, pixel) == colourAt(other, pixel));
        }
    }
    return unlike;
}

int Driver::unlikeTexels(const std::vector<const Sprite*>& sprites, float scale)
{
    const sdl::Surface drawn = drawAlone({sprites.begin(), sprites.end()});

    const sdl::Surface copied(SDL_CreateRGBSurfaceWithFormat(0, drawn->w, drawn->h, 32, drawn->format->format));
    // The same ground as in drawAlone(), so that transparent texels show red in both pictures.
    SDL_FillRect(copied.get(), nullptr, SDL_MapRGB(copied->format, 255, 0, 0));
    const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(copied.get()));
    // Declared after the renderer so that the textures are destroyed before it, as SDL requires.
    std::map<std::string, sdl::Texture> files;
    int unlike = 0;
    // Rounds to the nearest pixel edge, and up from just below the half: 10.49 gives 10, 10.498
    // gives 11.
    const auto corner = [](float at) { return static_cast<int>(std::floor(at + 0.503f)); };
    for (const Sprite* sprite : sprites) {
        const std::string file = scaledPictureFile(assetPath(sprite->picture()->file), scale);
        sdl::Texture& texels = files[file];
        if (!texels)
            texels = loadTexture(renderer.get(), file).pixels;
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texels.get(), nullptr, nullptr, &width, &height);
        // Along each axis, as a page may be denser along one of them.
        const Vec2 density{static_cast<float>(width) / sprite->picture()->size.width,
                           static_cast<float>(height) / sprite->picture()->size.height};
        const Rect box = boxOnScreen(*sprite);
        const Rect& part = sprite->source();
        // With a file twice as dense as its page, a part 50 wide must be 100 wide on screen. At 99
        // the ratio is 1.98, outside the tolerance of 0.002, and no copy texel for pixel is
        // possible.
        if (std::abs(box.width / part.width - density.x) > density.x * 1e-3f ||
            std::abs(box.height / part.height - density.y) > density.y * 1e-3f) {
            unlike += static_cast<int>(box.width * box.height);
            continue;
        }
        // The size is the distance between rounded edges, not a rounded size: from 10.4 to 20.6 it
        // is 11 pixels. The source rectangle takes the same size, so nothing is stretched.
        const SDL_Rect to{corner(box.x), corner(drawn->h - box.top()), corner(box.right()) - corner(box.x),
                          corner(drawn->h - box.y) - corner(drawn->h - box.top())};
        const SDL_Rect from{static_cast<int>(std::lround(part.x * density.x)),
                            static_cast<int>(std::lround(part.y * density.y)), to.w, to.h};
        // Set anew for each sprite, as those from one file share a texture and would inherit the
        // previous tint.
        SDL_SetTextureColorMod(texels.get(), sprite->color.r, sprite->color.g, sprite->color.b);
        SDL_SetTextureBlendMode(texels.get(), SDL_BLENDMODE_BLEND);
        SDL_RenderCopyEx(renderer.get(), texels.get(), &from, &to, 0, nullptr,
                         sprite->flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    // The renderer may hold its copies back until now, and the loop below reads the surface
    // directly.
    SDL_RenderPresent(renderer.get());
    for (const Sprite* sprite : sprites) {
        const Rect box = boxOnScreen(*sprite);
        // Looks two pixels beyond each edge to catch drawing that spills over, but stays on the
        // screen, where colourAt() does not throw.
        for (float y = std::max(box.y - 2, 0.0f); y < std::min(box.top() + 2, machine.screen.size.height); ++y) {
            for (float x = std::max(box.x - 2, 0.0f); x < std::min(box.right() + 2, machine.screen.size.width); ++x)
                unlike += !(colourAt(drawn, {x, y}) == colourAt(copied, {x, y}));
        }
    }
    return unlike;
}

MenuItem* Driver::firstButton(const std::function<bool(MenuItem&)>& matches) const
{
    const auto items = buttons();
    const auto found = std::ranges::find_if(items, [&](MenuItem* item) { return matches(*item); });
    return found == items.end() ? nullptr : *found;
}

MenuItem* Driver::buttonCaptioned(std::string_view caption) const
{
    const auto withLabel = [this](const auto& fits) {
        return firstButton(
            [&](MenuItem& item) { return std::ranges::any_of(findAll<Label>(item), fits, &Label::text); });
    };
    // An exact caption anywhere on the page wins over a partial one, so "1" finds its own key even
    // if a button "10" comes first.
    if (MenuItem* exact = withLabel([&](const std::string& text) { return text == caption; }))
        return exact;
    return withLabel([&](const std::string& text) { return text.find(caption) != std::string::npos; });
}

void Driver::tapFound(const MenuItem* button, std::string_view wanted)
{
    if (!button)
        throw std::runtime_error(fmt::format("no button \"{}\" can be tapped on this page:\n{}", wanted, page()));
    tap(*button);
}

void Driver::tap(std::string_view caption)
{
    tapFound(buttonCaptioned(caption), caption);
}

void Driver::tapPicture(std::string_view frameName)
{
    tapFound(firstButton([&](MenuItem& item) { return holdsPicture(item, frameName); }), frameName);
}

void Driver::tapTag(int tag)
{
    tapFound(firstButton([&](MenuItem& item) { return item.tag == tag; }), fmt::format("tag {}", tag));
}

void Driver::tapOk()
{
    tap(spr("Weiter", "Ok"));
}

void Driver::tapYes()
{
    tap(spr("Ja", "Yes"));
}

void Driver::tapNo()
{
    tap(spr("Nein", "No"));
}

void Driver::tapAnywhere()
{
    tapAt(Rect{{}, machine.screen.size}.centre());
}

void Driver::tap(const Node& node)
{
    tapAt(boxOnScreen(node).centre());
}

void Driver::tapAt(Vec2 point)
{
    // Comes before the touch, while the page that is being left can still be drawn.
    beforeTap();
    director().touchBegan(point);
    director().touchEnded(point);
    frame();
}

void Driver::tapBuilding(int code)
{
    if (const auto* map = find<MapLayer>()) {
        for (const auto& marker : map->pickable()) {
            if (marker->tag == code)
                return tap(*marker);
        }
    }
    throw std::runtime_error(fmt::format("building {} cannot be picked on this page:\n{}", code, page()));
}

void Driver::typeNumber(int number)
{
    // 42 becomes taps on "4", "2" and "=", each with a frame of its own.
    for (const char key : std::to_string(number) + '=')
        tap(std::string_view(&key, 1));
}

void Driver::type(std::string_view text)
{
    fieldWithKeyboard().insert(text);
    frame();
}

void Driver::pressEnter()
{
    // Enter is played by taking the keyboard away from the field.
    fieldWithKeyboard().detachWithIME();
    frame();
}

} // namespace korvash
