/*
 * Offers two crimes, kidnapping and handbag theft, and passes both on to entfuehren and
 * taschendiebstahl without handling an outcome here.
 */
#include "buildings/playground_scene.h"

namespace korvash {
namespace {

constexpr int handbagDifficulty = 25;

} // namespace

PlaygroundScene::PlaygroundScene() : BuildingScene({"Spielplatz", "Playground"}, 11) {}

void PlaygroundScene::mainCallback()
{
    // The entries are lambdas because both calls take an argument, which the object-and-method
    // form used in other menus doesn't supply.
    showMenu({{"Auf dem Spielplatz sind viele Kinder und mehrere alte Omas.",
               "Many children and several old grandmas are on the"},
              {"Was willst du tun?", "playground. What do you want to do?"}},
             {{Symbol::Sack, [this] { entfuehren(/*atPlayground=*/true); }, {"Kind entführen.", "Kidnap a child."}},
              {Symbol::Pickpocket,
               [this] { taschendiebstahl(handbagDifficulty); },
               {"Handtaschendiebstahl.", "Empty the grandmas' handbags."}}});
}

} // namespace korvash
