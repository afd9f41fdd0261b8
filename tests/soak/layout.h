// Finds what is badly placed on a page.
#pragma once

#include "soak/view.h"

#include <string>
#include <vector>

namespace korvash::soak {

/// Texts that leave the screen, their window or their button, run into each other, or meet a button, the keypad or
/// the map; and buttons that leave the page, the width of the safe area by the screen's height, which is named by its
/// texts. Numbers are written as #, so that one flaw always reads the same.
std::vector<std::string> findLayoutFlaws(const View& view);

} // namespace korvash::soak
