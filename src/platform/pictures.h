// The picture files: the PNGs among the assets, and screenshots.
#pragma once

#include "engine/geometry.h"
#include "platform/sdl.h"
#include "platform/software_shortcuts.h"

#include <string>

namespace korvash {

// These four throw AssetError, also for a picture that claims to be larger or denser than the build makes them.

/// The size at which the game shows the picture, read from the file's header without decoding it. A picture that is
/// denser than 72 dots an inch has more pixels than that.
Size measurePicture(const std::string& path);
/// Of the files that the build has baked of a picture for several window scales, the one for the smallest scale that
/// is at least `windowScale` (a window of that many times the page), or else the densest. Just `path` for a picture
/// baked once.
std::string pictureFor(const std::string& path, float windowScale);
sdl::Surface loadPicture(const std::string& path);

/// A picture in the renderer's memory.
struct PictureTexture {
    sdl::Texture pixels;
    OpaqueParts opaqueParts;
};
PictureTexture loadTexture(SDL_Renderer* renderer, const std::string& path);

/// Writes a part of what the renderer has drawn.
bool savePicture(SDL_Renderer* renderer, const SDL_Rect& area, const std::string& path);

} // namespace korvash
