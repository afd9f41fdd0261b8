// The addresses that the game shows, opens and shares. They are set in cmake/Settings.cmake.
#pragma once

#include <string>

namespace korvash::links {

/// Where the game is rated.
std::string storePage();
/// The pages of both stores, as the shared texts end with them.
std::string stores();
/// In the current language.
std::string website();
/// In the current language.
std::string privacyPolicy();
/// Starts an e-mail to the makers.
std::string supportMail();
/// The website as it is shown to the player.
std::string webAddress();
/// The e-mail address as it is shown to the player.
std::string mailAddress();

} // namespace korvash::links
