/*
 * Shows the villa's menu and hands each of its four crimes to a routine started from a callback;
 * nothing is decided or stored here. The flags tell the routines which setting they play in: a
 * break-in at a villa, a kidnapping away from the playground, and a car that is not taken from a
 * dealer. Blackmail runs as a CarDeal with the villa's owner as its victim.
 */
#include "buildings/villa_scene.h"

#include "buildings/car_deal.h"

namespace korvash {

VillaScene::VillaScene() : BuildingScene({"Luxusvilla", "Luxurious villa"}, 16) {}

void VillaScene::mainCallback()
{
    showMenu({{"Du stehst vor einer der vielen Villen in dieser", "You are in front of one of the many villas in"},
              {"Gegend. Was möchtest du unternehmen?", "this area. What do you want to do?"}},
             {{Symbol::NightBreakIn,
               [this] { elektrogeraete_stehlen(/*atVilla=*/true); },
               {"In der Nacht nochmal wiederkommen und in den", "Come back at night again and break into"},
               {"Kasten einsteigen.", "the house."}},
              {Symbol::Sack,
               [this] { entfuehren(/*atPlayground=*/false); },
               {"Nach zu entführenden Kindern umschauen.", "Look around for kidnapable children."}},
              {Symbol::StealCar,
               [this] { wagendiebstahl(/*atDealer=*/false); },
               {"Luxusschlitten stehlen.", "Steal a luxurious car."}},
              {Symbol::Blackmail,
               [this] { begin<CarDeal>(CarDeal::Victim::VillaOwner).blackmail(); },
               {"Besitzer erpressen.", "Blackmail the owner."}}});
}

} // namespace korvash
