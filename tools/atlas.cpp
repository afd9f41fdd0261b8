#include "atlas.h"

#include "engine/picture_scales.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <sstream>
#include <thread>
#include <vector>

namespace korvash::bake {
namespace {

// A frame drawn at an odd scale samples a hair beyond its edge, and must find its own colour there.
constexpr int border = 1;
// In a window between two of the scales, the game reduces the larger's file, and each frame repeats its edges into the
// texel beyond each of them, which the canvas draws when rounding widens the frame. So the frames of a page lie this
// many pixels apart at the smallest window, which comes to two free texels between the frames of any reduced file
// however their edges round.
constexpr int gap = 4;

pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type)
{
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

Path pageFile(const Path& atlas, const std::string& sheet)
{
    return sheet.empty() ? atlas : atlas.parent_path() / (atlas.stem().string() + '-' + sheet + ".png");
}

bool isWhole(double pixels)
{
    return std::abs(pixels - std::round(pixels)) < 1e-6;
}

int pixelsOf(int units, double density)
{
    return static_cast<int>(std::lround(units * density));
}

// The fewest units that come out at whole pixels at every window scale, for frames shown at `scale`. The frames of a
// page begin at multiples of it, so that each begins on a whole pixel of every file of the page.
int gridOf(double scale, const Path& source)
{
    for (int units = 1; units <= 64; ++units) {
        if (std::ranges::all_of(pictureScales, [&](float window) { return isWhole(units * scale * window); })) {
            return units;
        }
    }
    throw BakeError(source, "data-scale=\"{}\" begins frames on no whole pixel at some window scale", scale);
}

int roundUp(int units, int grid)
{
    return (units + grid - 1) / grid * grid;
}

} // namespace

void Atlas::claim(const std::string& name, const Path& source)
{
    const auto [frame, isNew] = sources.try_emplace(name, source);
    if (!isNew) {
        throw BakeError(source, "frame {} is already in {}", name, frame->second.filename().string());
    }
}

void Atlas::add(const std::string& name, int width, int height, Painting paint, const Path& source, double scale)
{
    claim(name, source);
    const std::string page = scale == 1 ? "" : source.stem().string();
    if (!page.empty()) {
        gridOf(scale, source);
        pageScales[page] = scale;
    }
    frames[name] = {width, height, std::move(paint), source, page};
}

const Atlas::Frame& Atlas::original(const std::string& name) const
{
    const Frame& frame = frames.at(name);
    if (frame.copied.empty()) {
        return frame;
    }
    const auto found = frames.find(frame.copied);
    if (found == frames.end() || !found->second.copied.empty()) {
        throw BakeError(frame.source, "frame {} copies {}, which no sheet draws", name, frame.copied);
    }
    return found->second;
}

void Atlas::addSheet(const Path& svg)
{
    const auto drawing = std::make_shared<const Drawing>(svg); // which its frames' paintings share
    const bool kept = drawing->isKept();
    const double scale = drawing->frameScale();
    const std::string page = scale == 1 ? "" : svg.stem().string();
    if (!page.empty()) {
        gridOf(scale, svg);
        pageScales[page] = scale;
    }
    for (const auto& [name, area, copied] : drawing->frameMarks()) {
        claim(name, svg);
        if (!copied.empty()) {
            frames[name] = {0, 0, {}, svg, page, kept, copied}; // whose original may lie in a later sheet
            continue;
        }
        const auto paint = [drawing, area](double density) { return drawing->renderPart(area, density); };
        frames[name] = {area.width, area.height, paint, svg, page, kept, {}};
    }
}

void Atlas::addPage(const Path& svg)
{
    const Drawing drawing(svg);
    const bool kept = drawing.isKept();
    drawing.frameScale(); // which refuses a scale, as the page is shown at its size
    for (const auto& [name, area, copied] : drawing.frameMarks()) {
        if (!copied.empty()) {
            throw BakeError(svg, "frame {} copies {}, but a page of its own density is drawn whole", name, copied);
        }
        for (const float scale : pictureScales) {
            const Density density = drawing.density(scale);
            if (!isWhole(area.x * density.x) || !isWhole((area.x + area.width) * density.x) ||
                !isWhole(area.y * density.y) || !isWhole((area.y + area.height) * density.y)) {
                throw BakeError(svg, "frame {} does not lie on whole pixels for a window {} times the page", name,
                                scale);
            }
        }
        claim(name, svg);
        pageFrames[name] = {area, svg.stem().string(), kept};
    }
}

const Image* Atlas::find(const std::string& name, double density) const
{
    const auto frame = frames.find(name);
    if (frame == frames.end()) {
        return nullptr;
    }
    {
        const std::scoped_lock lock(drawing);
        if (density != drawnDensity) {
            drawn.clear();
            drawnDensity = density;
        }
        const auto known = drawn.find(name);
        if (known != drawn.end()) {
            return &known->second;
        }
    }
    // Unlocked, as another thread may be drawing a frame that this needs.
    Image painted = original(name).paint(density); // NOLINT(misc-const-correctness): moved into the map below
    const std::scoped_lock lock(drawing);
    return &drawn.try_emplace(name, std::move(painted)).first->second; // unless another thread was first
}

void Atlas::save(const Path& png, const Path& plist) const
{
    Layout all = pageFrames;
    std::map<std::string, double> packed = pageScales;
    packed[""] = 1; // the main page, which the game reads at once
    for (const auto& [page, scale] : packed) {
        const Layout layout = pack(page, scale);
        savePage(pageFile(png, page), layout, scale);
        all.insert(layout.begin(), layout.end());
    }

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    const pugi::xml_node entries = addEntry(root.append_child("dict"), "frames", "dict");
    for (const auto& [name, place] : all) {
        const Rect& area = place.area;
        const pugi::xml_node entry = addEntry(entries, name, "dict");
        const std::string text = fmt::format("{{{{{},{}}},{{{},{}}}}}", area.x, area.y, area.width, area.height);
        addEntry(entry, "frame", "string").text() = text.c_str();
        if (!place.page.empty()) {
            addEntry(entry, "page", "string").text() = pageFile(png, place.page).filename().c_str();
        }
        if (place.kept) {
            addEntry(entry, "kept", "true");
        }
    }
    std::ostringstream text;
    document.save(text);
    writeFile(plist, text.str());
}

// In units. After each frame, right and below, lies its gap, as the next frame begins on a whole pixel; before the
// first ones lies a grid's margin for their border.
Atlas::Layout Atlas::pack(const std::string& page, double scale) const
{
    const int grid = gridOf(scale, page);
    // Less the margin, so that the page's largest file is no larger than the game takes.
    const int side = static_cast<int>(largestPicture / (scale * pictureScales.back())) / grid - 1;
    const int spare = static_cast<int>(std::ceil(gap / scale - 1e-6)); // the fewest pixels are at 1
    std::vector<stbrp_rect> boxes;
    std::vector<std::string> names;
    for (const auto& [name, frame] : frames) {
        if (frame.page == page) {
            const Frame& size = original(name);
            stbrp_rect& box = boxes.emplace_back();
            box.w = roundUp(size.width + spare, grid) / grid;
            box.h = roundUp(size.height + spare, grid) / grid;
            names.push_back(name);
        }
    }

    stbrp_context packer;
    std::vector<stbrp_node> skyline(side);
    stbrp_init_target(&packer, side, side, skyline.data(), side);
    stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()));

    Layout layout;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const stbrp_rect& box = boxes[index];
        const Frame& frame = frames.at(names[index]);
        if (!box.was_packed) {
            throw BakeError(frame.source, "no room for frame {} in a page of {} x {} units", names[index], side * grid,
                            side * grid);
        }
        const Frame& size = original(names[index]);
        layout[names[index]] = {{(box.x + 1) * grid, (box.y + 1) * grid, size.width, size.height}, page, frame.kept};
    }
    return layout;
}

void Atlas::savePage(const Path& file, const Layout& layout, double scale) const
{
    // The game decodes the main page before it shows anything, so it ends with the lowest frame.
    const int grid = gridOf(scale, file);
    int width = grid;
    int height = grid;
    for (const auto& [name, place] : layout) {
        width = std::max(width, roundUp(place.area.x + place.area.width + 2 * border, grid));
        height = std::max(height, roundUp(place.area.y + place.area.height + 2 * border, grid));
    }

    for (const float window : pictureScales) {
        const double density = scale * window;
        std::vector<std::string> names;
        for (const auto& [name, place] : layout) {
            names.push_back(name);
        }
        std::atomic<std::size_t> next = 0;
        std::exception_ptr failure;
        const auto drawFrames = [&] {
            try {
                for (std::size_t index = next++; index < names.size(); index = next++) {
                    find(names[index], density);
                }
            } catch (...) {
                const std::scoped_lock lock(drawing);
                failure = std::current_exception();
                next = names.size();
            }
        };
        {
            std::vector<std::jthread> painters(std::max(1U, std::thread::hardware_concurrency()));
            for (std::jthread& painter : painters) {
                painter = std::jthread(drawFrames);
            }
        }
        if (failure) {
            std::rethrow_exception(failure);
        }

        Image picture(pixelsOf(width, density), pixelsOf(height, density));
        for (const auto& [name, place] : layout) {
            picture.copyExtruded(*find(name, density), pixelsOf(place.area.x, density), pixelsOf(place.area.y, density),
                                 border);
        }
        picture.save(file.parent_path() / scaledPictureFile(file.filename().string(), window), {density, density});
    }
}

} // namespace korvash::bake
