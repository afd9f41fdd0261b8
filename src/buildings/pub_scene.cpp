/*
 * Runs the pub's entry: works out which pub the player stands in and shows the bartender's menu.
 * The constructor turns `haus` into `pubKind`, and that one field then steers the trade. At the
 * station the first menu entry buys radios; in the other pubs it offers the gang's goods for sale.
 * Each entry hands control to a member function that carries the scene on.
 */
#include "buildings/pub_scene.h"

#include "core/city_map.h"
#include "core/game.h"

namespace korvash {
namespace {

// Compared with `haus`. The barkeeper of this pub turns stolen goods down without a roll, see
// offerGoods().
constexpr int pubNearPolice = 121;

} // namespace

// Needs `haus` set beforehand, as it is read just once here. A pub that matches neither test stays
// Kind::Ordinary.
PubScene::PubScene()
    : BuildingScene(
          {"Gangster-Kneipe (ideal zum Anheuern von Gangstern)", "Gangsters pub (ideal to sign on gangsters)"}, 3)
{
    if (kindOf(haus) == BuildingKind::TrainStation)
        pubKind = Kind::Station;
    else if (haus == pubNearPolice)
        pubKind = Kind::NearPolice;
}

void PubScene::mainCallback()
{
    // Both choices are built, but the menu below takes just one of them.
    const Choice buyGoods{
        Symbol::StolenGoods,
        {this, &PubScene::buyRadios},
        {"\"Pst... Hast du nicht mal wieder ein bisschen", "\"Pst... You don't have any stolen goods to"},
        {" Diebesgut auf Lager?\"", " sell, or am I wrong?\""}};
    const Choice sellGoods{Symbol::StolenGoods,
                           {this, &PubScene::offerGoods},
                           {"\"Pst... Hättest du Interesse an ein bisschen Diebesgut",
                            "\"Pst... Are you interested in stolen goods from my"},
                           {" von meinen letzten Einbrüchen.\"", " last burglaries?\""}};

    showMenu({{"Der Bar-Keeper fragt dich, was du möchtest.", "The bartender asks you what you want."},
              {"Was willst du sagen?", "What do you like to say?"}},
             {pubKind == Kind::Station ? buyGoods : sellGoods,
              {Symbol::Hire,
               {this, &PubScene::lookForGangsters},
               {"\"Ich suche ein paar Leute für meine Gang.\"", "\"I'm in search for good men for my gang.\""}},
              {Symbol::Job,
               {this, &PubScene::askForJob},
               {"\"Ich brauche einen Job, einen Auftrag.", "\"I need a job, an assignment."},
               {" Du verstehst schon....\"", " You know what I mean....\""}},
              {Symbol::Handshake,
               {this, &PubScene::offerChild},
               {"\"Ich hab' mal wieder ein Kind als billige", "\"Once again I have a child to sell as a "},
               {" Arbeitskraft zu verkaufen.\"", " cheap worker.\""}}});
}

} // namespace korvash
