/*
 * Leads the player through three pages that end in a blackmail letter, and enters the demand in
 * the gang's record on the way. Each page passes its answer to the next step by callback: the map
 * gives the building, the number prompt gives the sum. The kind of hostage decides which pair of
 * fields is filled and how the letter addresses its reader. `holdsHostage` later reads the same
 * drop places back.
 */
#include "encounters/ransom.h"

#include "core/city_map.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "ui/house_scene.h"
#include "ui/map_layer.h"
#include "ui/utils.h"

namespace korvash {
namespace {

void drawPaper(Node& page)
{
    const auto paper = page.add(createPanel({{}, Size{700, 400} * uiScale()}, colors::white));
    Utils::setPositionTranslated(*paper, {60, 75});
}

class RansomDemand : public Routine {
public:
    RansomDemand(HouseScene& scene, Hostage hostage, int maximum) : Routine(scene), hostage(hostage), maximum(maximum)
    {
    }

    void askForRansomPlace();

private:
    void askForRansomPlaceResult(int building);
    void askForRansomAmount(int sum);
    void showLetter(int sum);

    Hostage hostage;
    int maximum;
    int place = 0; // kept back until the sum is known, since the game may be saved in between
};

void RansomDemand::askForRansomPlace()
{
    page.clearScreen();
    page.say(40, {{"Wo soll das Lösegeld deponiert werden?", "Where shall the ransom be deposited?"}});
    const auto map = page.add(MapLayer::createWithScale(fullMapScale * uiScale(), firstBuildingCode, lastBuildingCode,
                                                        false, {this, &RansomDemand::askForRansomPlaceResult}));
    Utils::setPositionTranslated(*map, {40, 70});
}

void RansomDemand::askForRansomPlaceResult(int building)
{
    place = building;
    page.clearScreen();
    const Text question = hostage == Hostage::Child
                              ? Text{"willst du verlangen (1-{})?", "do you want do demand (1-{})?", maximum}
                              : Text{"willst du verlangen (1-{})?", "do you want to demand (1-{})?", maximum};
    page.say(40, {{"Wieviel Lösegeld", "How much ransom"}});
    // The limits are given to the prompt; `askForRansomAmount` stores what comes back without a
    // check of its own.
    page.askNumber(60, question, 1, maximum, {this, &RansomDemand::askForRansomAmount});
}

void RansomDemand::askForRansomAmount(int sum)
{
    // A child and a state visitor have separate fields, so one demand does not overwrite the
    // other.
    if (hostage == Hostage::Child) {
        gang().deport = place;
        gang().lgeld = sum;
    } else {
        gang().deport_pol = place;
        gang().lgeld_pol = sum;
        achievementCompleted(Achievement::KidnapStateVisitor);
    }
    // Comes after the record is written, so leaving from the letter loses nothing.
    showLetter(sum);
}

void RansomDemand::showLetter(int sum)
{
    page.clearScreen();
    page.say(40, {{"Das ist dein Erpresserbrief :", "This is your blackmail letter:"}});
    drawPaper(page);

    const auto write = [this](float x, float y, const Text& line) {
        Graph::outtextxy(page, x, y, line, {.font = "ransom.ttf", .size = 25, .color = colors::black, .shadow = false});
    };
    // Only the greeting and the next two lines depend on the hostage. The shared line after them
    // goes on in mid-sentence with the sum, so both English versions have to end in "deposit".
    if (hostage == Hostage::Child) {
        write(80, 90, {"Sehr geehrte Eltern!", "Dear parents!"});
        write(80, 140, {"Ihr Sohn ist in unserer Gewalt. Wenn Sie", "Your son is in our control. If you want"});
        write(80, 180, {"ihn unversehrt wiederbekommen wollen,", "to get him back intact, deposit"});
    } else {
        write(80, 90, {"Sehr geehrter Bürgermeister!", "Dear mayor!"});
        write(80, 140,
              {"Ihr Staatsgast ist in unserer Gewalt. Wenn Sie", "Your state visitor is in our control. If you"});
        write(80, 180, {"ihn unversehrt wiederbekommen wollen,", "want to get him back intact, deposit"});
    }
    write(80, 220, {"deponieren Sie {} EUR in kleinen", "{} EUR in litte bills in", sum});
    write(80, 260, {"Scheinen im Müllcontainer an folgendem Ort:", "the rubbish container at the following place:"});
    // The building code is taken apart again into its kind, which picks the name from `hausnamen`,
    // and its number.
    write(80, 300, {"{} Nr. {}.", "{} No. {}.", hausnamen[static_cast<int>(kindOf(place))], numberOf(place)});
    write(90, 340, {"Und versuchen Sie keine Tricks, sonst....", "And don't try any tricks or...."});
    write(200, 400, {"Die Entführer.", "The kidnappers."});
    page.offerLeave(500);
}

} // namespace

bool holdsHostage()
{
    // A drop place of 0 means that no demand has been made. A `kind` of 1 counts even without one.
    return gang().deport != 0 || gang().kind == 1 || gang().deport_pol != 0;
}

void demandRansom(HouseScene& page, Hostage hostage, int maximum)
{
    // The callbacks point back to the routine, so it has to outlive this call.
    page.begin<RansomDemand>(hostage, maximum).askForRansomPlace();
}

} // namespace korvash
