#include "drawing.h"

#include "engine/picture_scales.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace korvash::bake {
namespace {

// The text between `opening` and the next `closing`, or nothing.
std::string_view between(std::string_view text, std::string_view opening, char closing)
{
    const std::size_t start = text.find(opening);
    if (start == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(start + opening.size());
    return text.substr(0, text.find(closing));
}

[[noreturn]] void throwRendererError(const Path& file, GError* error)
{
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw BakeError(file, "{}", owned->message);
}

} // namespace

Drawing::Drawing(Path svg) : file(std::move(svg))
{
    const std::string text = readFile(file);
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_pi);
    if (!parsed) {
        const auto end = text.begin() + std::min(parsed.offset, std::ssize(text));
        throw BakeError(file, "bad XML in line {}: {}", 1 + std::count(text.begin(), end, '\n'), parsed.description());
    }
    for (const pugi::xpath_node& id : document.select_nodes("//@id")) {
        ids.insert(id.attribute().value());
    }
}

std::vector<FrameMark> Drawing::frameMarks() const
{
    const Rect sheet = bounds();
    std::vector<FrameMark> marks;
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-frame]")) {
        const pugi::xml_node element = found.node();
        const std::string name = element.attribute("data-frame").value();
        const Rect area{wholeNumber(element, "x"), wholeNumber(element, "y"), wholeNumber(element, "width"),
                        wholeNumber(element, "height")};
        if (element.select_node("ancestor-or-self::*[@transform]")) {
            throw BakeError(file, "frame {} lies under a transform", name);
        }
        if (area.width < 1 || area.height < 1) {
            throw BakeError(file, "frame {} has no size", name);
        }
        if (area.x < 0 || area.y < 0 || area.x + area.width > sheet.width || area.y + area.height > sheet.height) {
            throw BakeError(file, "frame {} reaches beyond the sheet", name);
        }
        marks.push_back({name, area});
    }
    return marks;
}

std::vector<Path> Drawing::checkedSources() const
{
    std::vector<Path> sources{file};
    std::map<Path, Drawing> others;
    std::vector<const Drawing*> unchecked{this};
    while (!unchecked.empty()) {
        const Drawing& drawing = *unchecked.back();
        unchecked.pop_back();
        for (const auto& [target, id] : drawing.references()) {
            if (std::ranges::find(sources, target) == sources.end()) {
                if (!is_regular_file(target)) {
                    throw BakeError(drawing.file, "refers to {}, which does not exist", target.filename().string());
                }
                sources.push_back(target);
            }
            if (id.empty()) {
                continue;
            }
            if (target != file && !others.contains(target)) {
                unchecked.push_back(&others.try_emplace(target, target).first->second);
            }
            if (!(target == file ? *this : others.at(target)).ids.contains(id)) {
                throw BakeError(drawing.file, "refers to #{}, which is not in {}", id, target.filename().string());
            }
        }
    }
    return sources;
}

Image Drawing::render(float scale) const
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(rsvg_handle_new_from_file(file.c_str(), &error),
                                                                        g_object_unref);
    if (!handle) {
        throwRendererError(file, error);
    }

    const Rect size = bounds();
    if (size.width < 1 || size.height < 1) {
        throw BakeError(file, "the drawing needs a width and a height");
    }
    const Density pixels = density(scale);
    const Rect bounds = pixelBounds(scale);
    Image image(bounds.width, bounds.height);
    const Image::Painter paint = image.painter();
    cairo_scale(paint.get(), pixels.x, pixels.y);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (!rsvg_handle_render_document(handle.get(), paint.get(), &viewport, &error)) {
        throwRendererError(file, error);
    }
    return image;
}

void Drawing::save(const Path& png) const
{
    if (!hasOwnDensity()) {
        render().save(png);
        return;
    }
    for (const float scale : pictureScales) {
        const Image picture = render(scale);
        if (picture.width() > largestPicture || picture.height() > largestPicture) {
            throw BakeError(file, "at {} x {} for a window {} times the page it is larger than {} x {}",
                            picture.width(), picture.height(), scale, largestPicture, largestPicture);
        }
        const Density pixels = density(scale);
        if (pixels.x > largestDensity || pixels.y > largestDensity) {
            throw BakeError(file, "for a window {} times the page it has more than {} pixels to a unit", scale,
                            largestDensity);
        }
        picture.save(png.parent_path() / scaledPictureFile(png.filename().string(), scale), pixels);
    }
}

bool Drawing::hasOwnDensity() const
{
    return !document.document_element().attribute("data-density").empty();
}

bool Drawing::isKept() const
{
    const pugi::xml_attribute kept = document.document_element().attribute("data-kept");
    if (kept && (std::string_view(kept.value()) != "true" || !hasOwnDensity())) {
        throw BakeError(file, R"(data-kept="{}" needs to be "true", on a root with a data-density)", kept.value());
    }
    return static_cast<bool>(kept);
}

Density Drawing::density(float scale) const
{
    const Rect size = bounds();
    const Rect pixels = pixelBounds(scale);
    return {static_cast<double>(pixels.width) / size.width, static_cast<double>(pixels.height) / size.height};
}

std::vector<Drawing::Reference> Drawing::references() const
{
    std::vector<Reference> found;
    for (const pugi::xml_node instruction : document.children("xml-stylesheet")) {
        found.push_back({file.parent_path() / between(instruction.value(), "href=\"", '"'), {}});
    }
    for (const pugi::xpath_node& node : document.select_nodes("//@*")) {
        const std::string_view name = node.attribute().name();
        const std::string_view value = node.attribute().value();
        const std::string_view link = name.ends_with("href") ? value : between(value, "url(", ')');
        if (link.empty()) {
            continue;
        }
        const std::size_t hash = link.find('#');
        found.push_back({hash == 0 ? file : file.parent_path() / link.substr(0, hash),
                         hash == std::string_view::npos ? "" : std::string(link.substr(hash + 1))});
    }
    return found;
}

// An attribute that is left out counts as 0, as in SVG itself.
int Drawing::wholeNumber(pugi::xml_node element, const char* attribute) const
{
    const std::string_view text = element.attribute(attribute).as_string("0");
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc{} || end != text.data() + text.size()) {
        throw BakeError(file, "{}=\"{}\" of a <{}> is not a whole number of pixels", attribute, text, element.name());
    }
    return number;
}

Rect Drawing::bounds() const
{
    const pugi::xml_node root = document.document_element();
    return {0, 0, wholeNumber(root, "width"), wholeNumber(root, "height")};
}

Rect Drawing::pixelBounds(float scale) const
{
    // The build finds the pages of the atlas by this attribute, wherever it stands.
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-density]")) {
        if (found.node() != document.document_element()) {
            throw BakeError(file, "only the drawing's root may have a data-density");
        }
    }
    const pugi::xml_attribute attribute = document.document_element().attribute("data-density");
    std::istringstream text(attribute.as_string("1"));
    Density wanted;
    const bool hasOne = static_cast<bool>(text >> wanted.x);
    if (!(text >> wanted.y)) {
        wanted.y = wanted.x;
    }
    const bool atLeastOne = wanted.x >= 1 && wanted.y >= 1; // and not NaN, which no comparison holds for
    if (!hasOne || !text.eof() || !atLeastOne) {
        throw BakeError(file, "data-density=\"{}\" is not one or two numbers of at least 1", attribute.value());
    }
    const Rect size = bounds();
    return {0, 0, static_cast<int>(std::lround(size.width * wanted.x * scale)),
            static_cast<int>(std::lround(size.height * wanted.y * scale))};
}

} // namespace korvash::bake
