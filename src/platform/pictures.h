// The picture files among the assets.
#pragma once

#include "engine/geometry.h"
#include "platform/sdl.h"

#include <string>

namespace korvash {

// Both throw AssetError.

/// Read from the PNG file's header, without decoding it.
Size measurePicture(const std::string& path);
sdl::Surface loadPicture(const std::string& path);

} // namespace korvash
