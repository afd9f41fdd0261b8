// The way from the city into any of its buildings.
#pragma once

#include "core/city_map.h"
#include "engine/node.h"

namespace korvash {

/// The scene learns from `haus` which building of its kind it is.
std::shared_ptr<Scene> createBuildingScene(BuildingKind kind);

} // namespace korvash
