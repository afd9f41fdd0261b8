#include "platform/canvas.h"

#include "engine/picture_scales.h"
#include "platform/pictures.h"

#include <algorithm>
#include <cmath>

namespace korvash {
namespace {

/// Along one axis, a picture drawn with as many of the screen's pixels for each unit as it has texels.
bool isAtTexels(float pixelsPerUnit, float density)
{
    return std::abs(pixelsPerUnit - density) < density * 1e-3f;
}

} // namespace

Viewport::Viewport(Size view, Size output)
    : view(view), zoom(std::min(output.width / view.width, output.height / view.height)),
      margin(std::floor((output.width - view.width * zoom) / 2), std::floor((output.height - view.height * zoom) / 2))
{
}

Vec2 Viewport::toView(Vec2 pixel) const
{
    return {(pixel.x - margin.x) / zoom, view.height - (pixel.y - margin.y) / zoom};
}

SDL_Rect Viewport::toOutput(const Rect& box) const
{
    const int left = nearestEdge(margin.x + box.x * zoom);
    const int top = nearestEdge(margin.y + (view.height - box.top()) * zoom);
    return {left, top, nearestEdge(margin.x + box.right() * zoom) - left,
            nearestEdge(margin.y + (view.height - box.y) * zoom) - top};
}

Canvas::Canvas(sdl::Renderer target, Fonts& fonts, std::string assetDirectory, Size viewSize)
    : renderer(std::move(target)), typesetter(fonts), directory(std::move(assetDirectory)), view(viewSize)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer.get(), &info) != 0)
        return;
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (info.max_texture_width > 0)
        widestText = std::min(widestText, info.max_texture_width);
}

Viewport Canvas::viewport() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {view, {std::max(width, 1), std::max(height, 1)}};
}

void Canvas::draw(const DrawList& list)
{
    std::erase_if(textures, [](const auto& entry) { return entry.second.image.expired(); });

    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    if (size.x != output.x || size.y != output.y) {
        if (output.x > 0)
            resizedAt = std::chrono::steady_clock::now();
        output = size;
    }
    outdated = false;

    const Viewport port = viewport();
    const SDL_Rect inside = port.toOutput({{}, view});
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    SDL_RenderSetClipRect(renderer.get(), &inside);
    stripped = 0;
    for (const Quad& quad : list.quads()) {
        if (quad.paint.plain && quad.angle == 0)
            fill(port.toOutput(quad.target), quad.paint);
        else
            draw(quad, port);
    }
}

bool Canvas::resizing() const
{
    return resizedAt && std::chrono::duration<double>(std::chrono::steady_clock::now() - *resizedAt).count() < settling;
}

bool Canvas::picturesAreDue() const
{
    return outdated && !resizing();
}

void Canvas::present()
{
    SDL_RenderPresent(renderer.get());
}

Canvas::Texture& Canvas::textureOf(const Image& image, float zoom, float windowScale)
{
    Texture& texture = textures[image.id];
    if (image.isText() && texture.zoom != zoom) {
        const sdl::Surface line = typesetter.render(image.text, {image.font.file, image.font.size * zoom}, widestText);
        texture = {.image = image.weak_from_this(), .zoom = zoom};
        if (line)
            texture.pixels.reset(SDL_CreateTextureFromSurface(renderer.get(), line.get()));
    } else if (!image.isText() && texture.zoom != zoom) {
        if (readPicture(texture, image, windowScale))
            texture.zoom = zoom;
    }
    return texture;
}

bool Canvas::readPicture(Texture& texture, const Image& image, float windowScale)
{
    // Of a picture baked for several window scales, only the one that is shown is in memory, whatever size each of its
    // frames is shown at. It is chosen again once the window has another size. In a window between two of the scales,
    // the one for the larger is reduced to the window's as it is read. While the window is being dragged, the texture
    // that it has serves, with no look at the files on every frame.
    if (texture.pixels && resizing()) {
        outdated = true;
        return false;
    }
    BakedPicture baked = pictureFor(directory + image.file, windowScale);
    const float reduced =
        windowScale >= pictureScales.front() && windowScale < baked.scale * 0.999f ? windowScale / baked.scale : 1;
    if (baked.file == texture.file && reduced == texture.reduced)
        return true;
    texture.pixels.reset(); // before the next is read, so that the two are never in memory together
    PictureTexture picture = reduced == 1
                                 ? loadTexture(renderer.get(), baked.file)
                                 : loadTexture(renderer.get(), baked.file, {reduced, image.size, image.frames});
    texture = {.image = image.weak_from_this(),
               .file = std::move(baked.file),
               .reduced = reduced,
               .pixels = std::move(picture.pixels),
               .opaqueParts = std::move(picture.opaqueParts)};
    texture.density = {picture.fileSize.width / image.size.width * reduced,
                       picture.fileSize.height / image.size.height * reduced};
    Uint32 format = 0;
    SDL_QueryTexture(texture.pixels.get(), &format, nullptr, nullptr, nullptr);
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(format);
    texture.opaque = !alpha;
    return true;
}

void Canvas::fill(const SDL_Rect& box, const Paint& paint)
{
    if (SDL_RectEmpty(&box)) // The software renderer would make it a pixel wide.
        return;
    SDL_SetRenderDrawBlendMode(renderer.get(), paint.opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), paint.color.r, paint.color.g, paint.color.b, paint.opacity);
    SDL_RenderFillRect(renderer.get(), &box);
}

void Canvas::draw(const Quad& quad, const Viewport& port)
{
    const bool isText = quad.image->isText();
    const Vec2 scale{quad.target.width / quad.source.width, quad.target.height / quad.source.height};
    Texture& texture = isText ? textureOf(*quad.image, port.zoom * scale.y)
                              : textureOf(*quad.image, port.zoom, port.zoom * view.height / pageHeight);
    SDL_Texture* pixels = texture.pixels.get();
    if (!pixels)
        return;

    SDL_Rect source = texelsOf(quad.source, texture.density);
    SDL_Rect target = port.toOutput(quad.target);
    if (isText) {
        // A text has been rasterised for this very height. Unless it is squeezed, it is copied pixel for pixel.
        SDL_QueryTexture(pixels, nullptr, nullptr, &source.w, &source.h);
        target = {target.x, target.y, nearestEdge(static_cast<float>(source.w) * scale.x / scale.y), source.h};
    } else {
        // Drawn at its texels' own size along an axis, a frame takes as many of them as its rounded edges give it
        // pixels. Its page holds the pixel that its rounding may add, as the frame's own.
        if (isAtTexels(scale.x * port.zoom, texture.density.x))
            source.w = target.w;
        if (isAtTexels(scale.y * port.zoom, texture.density.y))
            source.h = target.h;
    }

    const Paint& paint = quad.paint;
    if (const bool smooth = isText ? target.w != source.w : paint.smooth; texture.smooth != smooth) {
        SDL_RenderFlush(renderer.get()); // Quads that are still queued would be drawn the new way too.
        SDL_SetTextureScaleMode(pixels, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        texture.smooth = smooth;
    }
    SDL_SetTextureColorMod(pixels, paint.color.r, paint.color.g, paint.color.b);
    SDL_SetTextureAlphaMod(pixels, paint.opacity);
    // Blending a full-screen picture over what it hides would take the software renderer a few milliseconds.
    const bool covers = paint.opacity == 255 && quad.angle == 0 &&
                        (texture.opaque || (software && !isText && !paint.flipped && !texture.smooth &&
                                            texture.opaqueParts.contain(source)));
    SDL_SetTextureBlendMode(pixels, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The software renderer would blend every clear pixel of a hollow picture, such as the city's frame, over the map.
    if (software && paint.hollow && quad.angle == 0 && !paint.flipped && !texture.smooth &&
        texture.strips.draw(renderer.get(), pixels, source, target)) {
        ++stripped;
        return;
    }
    SDL_RenderCopyEx(renderer.get(), pixels, &source, &target, quad.angle, nullptr,
                     paint.flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool Canvas::save(const std::string& path)
{
    return savePicture(renderer.get(), viewport().toOutput({{}, view}), path);
}

} // namespace korvash
