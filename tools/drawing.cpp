/*
 * Parses an SVG, reads the frames and settings marked in it, follows its references to other files
 * and renders it through librsvg and cairo. The tree that the constructor fills answers for sizes,
 * frames and links, and its attributes are checked only when asked for. librsvg reads the same
 * file again when a thread first renders. Sizes go from bounds to pixelBounds, which applies the
 * wanted density and rounds, and on to density, which turns the rounded size back into a factor
 * for cairo.
 */
#include "drawing.h"

#include "engine/picture_scales.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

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
    // Without a `closing` the inner find gives npos, and all the rest of the text comes back.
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
    // Instructions are dropped by default, and references needs the xml-stylesheet ones.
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
        if (const pugi::xml_attribute copied = element.attribute("data-copy")) {
            // A copy has no area of its own, so the checks below do not apply to it.
            marks.push_back({name, {}, copied.value()});
            continue;
        }
        const Rect area{wholeNumber(element, "x"), wholeNumber(element, "y"), wholeNumber(element, "width"),
                        wholeNumber(element, "height")};
        // The area comes straight from the attributes, so a transform here or on an ancestor would
        // draw the element elsewhere than the area says.
        if (element.select_node("ancestor-or-self::*[@transform]")) {
            throw BakeError(file, "frame {} lies under a transform", name);
        }
        if (area.width < 1 || area.height < 1) {
            throw BakeError(file, "frame {} has no size", name);
        }
        if (area.x < 0 || area.y < 0 || area.x + area.width > sheet.width || area.y + area.height > sheet.height) {
            throw BakeError(file, "frame {} reaches beyond the sheet", name);
        }
        marks.push_back({name, area, {}});
    }
    return marks;
}

// Follows a list of drawings still to be looked through, starting with this one. A target is
// parsed only when a reference names an id in it, and queued only when first parsed, so drawings
// that refer to each other in a circle still come to an end. Without an id, it is enough that the
// file exists.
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
                // Built in place, as a Drawing holds a mutex and cannot be moved. Entries of a map
                // stay put when others are added, so the pointers in `unchecked` and the `drawing`
                // being read remain valid.
                unchecked.push_back(&others.try_emplace(target, target).first->second);
            }
            if (!(target == file ? *this : others.at(target)).ids.contains(id)) {
                throw BakeError(drawing.file, "refers to #{}, which is not in {}", id, target.filename().string());
            }
        }
    }
    return sources;
}

// The lock covers the lookup and the reading of the file, not the rendering that follows with the
// returned pointer. The map keeps ownership, and entries added by other threads do not move this
// one. After a failed read the entry stays null, so the next call tries again.
RsvgHandle* Drawing::handle() const
{
    const std::scoped_lock lock(renderersInUse);
    Handle& renderer = renderers.try_emplace(std::this_thread::get_id(), nullptr, g_object_unref).first->second;
    if (!renderer) {
        GError* error = nullptr;
        renderer.reset(rsvg_handle_new_from_file(file.c_str(), &error));
        if (!renderer) {
            throwRendererError(file, error);
        }
    }
    return renderer.get();
}

Image Drawing::render(float scale) const
{
    const Rect size = bounds();
    if (size.width < 1 || size.height < 1) {
        throw BakeError(file, "the drawing needs a width and a height");
    }
    const Density pixels = density(scale);
    const Rect bounds = pixelBounds(scale);
    Image image(bounds.width, bounds.height);
    const Image::Painter paint = image.painter();
    // Spreads the units over exactly the rounded pixels: at density 1 and scale 1.5, 101 units
    // become 152 pixels, so the factor is 152 / 101 and not 1.5.
    cairo_scale(paint.get(), pixels.x, pixels.y);
    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (!rsvg_handle_render_document(handle(), paint.get(), &viewport, &error)) {
        throwRendererError(file, error);
    }
    return image;
}

Image Drawing::renderPart(const Rect& area, double density) const
{
    // Along each axis, the whole pixels that the part covers, and the one that it ends inside, if any. That pixel is
    // drawn from the part's rest stretched over it: clipped to the part, it would show what lies under the part's edge
    // mixed in with its own paint.
    struct Span {
        int pixels;
        double scale; // pixels for each unit of the span
        double from;  // in units
    };
    // 10 units at 1.25 make 12.5 pixels: a span of 12 pixels at 1.25, then one pixel at 1.25 / 0.5
    // = 2.5 that starts 9.6 units in, so the last 0.4 units fill it. The 1e-6 lets a product a
    // hair under a whole number count as that number, and keeps rounding noise from adding a
    // pixel.
    const auto spans = [&](int start, int units) {
        const double pixels = units * density;
        const int whole = static_cast<int>(std::floor(pixels + 1e-6));
        std::vector<Span> found{{whole, density, static_cast<double>(start)}};
        if (pixels - whole > 1e-6) {
            found.push_back({1, density / (pixels - whole), start + whole / density});
        }
        return found;
    };
    const std::vector<Span> across = spans(area.x, area.width);
    const std::vector<Span> down = spans(area.y, area.height);
    Image image(across[0].pixels + (across.size() - 1), down[0].pixels + (down.size() - 1));
    const Rect size = bounds();
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    const Image::Painter paint = image.painter();
    // The step adds the size of the span just drawn, then moves on to the next.
    for (int row = 0, top = 0; row < std::ssize(down); top += down[row++].pixels) {
        for (int column = 0, left = 0; column < std::ssize(across); left += across[column++].pixels) {
            cairo_save(paint.get());
            cairo_rectangle(paint.get(), left, top, across[column].pixels, down[row].pixels);
            cairo_clip(paint.get()); // on whole pixels, so nothing of it is mixed
            // These act on the drawing from the last to the first: the span's start goes to the
            // origin, is stretched from there, then moves to its place in the image.
            cairo_translate(paint.get(), left, top);
            cairo_scale(paint.get(), across[column].scale, down[row].scale);
            cairo_translate(paint.get(), -across[column].from, -down[row].from);
            GError* error = nullptr;
            if (!rsvg_handle_render_document(handle(), paint.get(), &viewport, &error)) {
                throwRendererError(file, error);
            }
            cairo_restore(paint.get());
        }
    }
    return image;
}

// The limits hold for each scale by itself, and are checked before its file is written, on the
// rounded pixels and density that it really gets.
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
    // The build finds the pages of the atlas by this attribute, wherever it stands.
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-density]")) {
        if (found.node() != document.document_element()) {
            throw BakeError(file, "only the drawing's root may have a data-density");
        }
    }
    // Asks only whether the attribute is there, so one with an empty value counts too, and
    // pixelBounds then refuses it.
    return !document.document_element().attribute("data-density").empty();
}

double Drawing::frameScale() const
{
    const pugi::xml_attribute attribute = document.document_element().attribute("data-scale");
    if (!attribute) {
        return 1;
    }
    if (hasOwnDensity()) {
        throw BakeError(file, "a page of its own density is shown at its size, and has no data-scale");
    }
    double scale = 0;
    const std::string_view text = attribute.value();
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // from_chars skips no blanks and stops at the first character that does not fit, so " 2" and
    // "1.5x" are both refused. The negated comparison refuses NaN as well.
    if (failure != std::errc{} || end != text.data() + text.size() || !(scale >= 1)) {
        throw BakeError(file, "data-scale=\"{}\" is not a number of at least 1", text);
    }
    return scale;
}

bool Drawing::isKept() const
{
    const pugi::xml_attribute kept = document.document_element().attribute("data-kept");
    const bool ownPage = hasOwnDensity() || document.document_element().attribute("data-scale");
    // Left out, it means false; written down, it must be "true", so even data-kept="false" is
    // refused.
    if (kept && (std::string_view(kept.value()) != "true" || !ownPage)) {
        throw BakeError(file, R"(data-kept="{}" needs to be "true", on a root with a data-density or a data-scale)",
                        kept.value());
    }
    return static_cast<bool>(kept);
}

// The drawing must have a width and a height, as both are divided by; render checks them first.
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
        // The ending covers both href and xlink:href. In other attributes, "url(#glow)" is cut
        // down to "#glow", and a value without a url( is passed over.
        const std::string_view link = name.ends_with("href") ? value : between(value, "url(", ')');
        if (link.empty()) {
            continue;
        }
        const std::size_t hash = link.find('#');
        // "#glow" means this file, and "parts.svg#leaf" the id leaf in a file beside it. Without a
        // hash the whole link is the file, and the id stays empty.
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
    // Text left over after the number is refused, so "12px" and "12.5" fail. Negative numbers
    // pass, and callers check the range.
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
    hasOwnDensity(); // which checks where the density stands
    const pugi::xml_attribute attribute = document.document_element().attribute("data-density");
    std::istringstream text(attribute.as_string("1"));
    Density wanted;
    const bool hasOne = static_cast<bool>(text >> wanted.x);
    if (!(text >> wanted.y)) {
        wanted.y = wanted.x;
    }
    const bool atLeastOne = wanted.x >= 1 && wanted.y >= 1; // and not NaN, which no comparison holds for
    // eof shows that nothing was left over: in "2x" the read of the second number stops at the x,
    // so the text is refused, though "2" alone would serve for both axes.
    if (!hasOne || !text.eof() || !atLeastOne) {
        throw BakeError(file, "data-density=\"{}\" is not one or two numbers of at least 1", attribute.value());
    }
    const Rect size = bounds();
    return {0, 0, static_cast<int>(std::lround(size.width * wanted.x * scale)),
            static_cast<int>(std::lround(size.height * wanted.y * scale))};
}

} // namespace korvash::bake
