# What a publisher sets, with -D<name>=<value>. The game reads it from the generated core/build_settings.h.

set(KORVASH_SCRAMBLING_KEY "Nobody-saw-nothing,officer!29"
    CACHE STRING "29 printable characters; files written with one key cannot be read with another")
set(KORVASH_HOST_CLASS "org/example/korvash/HostActivity" CACHE STRING "JNI path of the host's class")

set(KORVASH_STORE_PAGE "https://store.example.org/korvash" CACHE STRING "Store page on which the game is rated")
set(KORVASH_SECOND_STORE_PAGE "https://apps.example.org/korvash" CACHE STRING "The other platform's store page")
set(KORVASH_WEB_ADDRESS "korvash.example.org" CACHE STRING "Web address as the information window shows it")
set(KORVASH_MAIL_ADDRESS "support@example.org" CACHE STRING "E-mail address for support")
set(KORVASH_WEBSITE_DE "https://korvash.example.org/de/" CACHE STRING "German website")
set(KORVASH_WEBSITE_EN "https://korvash.example.org/en/" CACHE STRING "English website")
set(KORVASH_PRIVACY_POLICY_DE "https://korvash.example.org/de/datenschutz" CACHE STRING "German privacy policy")
set(KORVASH_PRIVACY_POLICY_EN "https://korvash.example.org/en/privacy" CACHE STRING "English privacy policy")

set(KORVASH_LEADERBOARD_POINTS "leaderboard_points" CACHE STRING "Identifier of the best-points leaderboard")
set(KORVASH_LEADERBOARD_MONEY "leaderboard_money" CACHE STRING "Identifier of the best-money leaderboard")
set(KORVASH_LEADERBOARD_ENEMIES "leaderboard_enemies" CACHE STRING "Identifier of the defeated-enemies leaderboard")

# Each enumerator of Achievement has a setting: for BuyCar it is KORVASH_ACHIEVEMENT_BUY_CAR, "achievement_buy_car".
set(achievement_header ${PROJECT_SOURCE_DIR}/src/core/achievement.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${achievement_header})
file(STRINGS ${achievement_header} enumerators REGEX "^ +[A-Za-z0-9]+,")
set(achievement_ids "")
foreach(line IN LISTS enumerators)
  string(REGEX MATCH "[A-Za-z0-9]+" name "${line}")
  string(REGEX REPLACE "([A-Z])" "_\\1" words ${name})
  string(TOUPPER KORVASH_ACHIEVEMENT${words} setting)
  string(TOLOWER achievement${words} default)
  set(${setting} ${default} CACHE STRING "Identifier of the achievement ${name}")
  string(APPEND achievement_ids "    R\"~(${${setting}})~\",\n")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in generated/core/build_settings.h @ONLY)
