/*
 * Stops the gang, asks for papers after a short pause, and then either lets it go or has it
 * arrested. continueCallback() tests three grounds in a fixed order, and the first that applies
 * gives the reason. A gang of rank 0 can be arrested for counterfeit money only, because the other
 * two tests spare it.
 */
#include "turn/police_control_scene.h"

#include "core/game.h"
#include "engine/platform.h"

#include <algorithm>

namespace korvash {
namespace {

constexpr int titlePicture = 19;

/// Never for a beginner, one time in three at the next two ranks, and every other time above them.
bool rollWantedPoster(int rank)
{
    // roll(3) yields 0 to 2, of which one value reaches 2; roll(4) yields 0 to 3, of which two do.
    // Rank 0 returns before any roll.
    return rank != 0 && roll(rank <= 2 ? 3 : 4) >= 2;
}

bool papersWillDo(const bandentyp& checked)
{
    // The half is rounded down: five members need two passports, and a single one needs none.
    return checked.status == 0 || std::ranges::count_if(checked.members(), &spielertyp::pass) >= checked.anzahl / 2;
}

} // namespace

void PoliceControlScene::init()
{
    HouseScene::init();
    pageTitle = {"Polizeikontrolle", "Police check"};
    showTitle(titlePicture, {this, &PoliceControlScene::mainCallback});
}

void PoliceControlScene::mainCallback()
{
    clearScreen();
    say(40, {{"Polizeikontrolle! Die Polizei hält dich an und verlangt nach deinem Ausweis.",
              "Police check! The police stop you and ask for your identity card."}});
    pause(2000, {this, &PoliceControlScene::continueCallback});
}

void PoliceControlScene::continueCallback()
{
    const bool wanted = rollWantedPoster(gang().status);
    if (blueten_besitz) {
        // Cleared with the arrest, so that the same money does not count again at a later check.
        blueten_besitz = false;
        arrestBecause({"Sie finden mehrere Pakete Falschgeld bei dir.",
                       "They find several packs of counterfeit money with you."});
    } else if (wanted) {
        arrestBecause({"Sie haben einen Steckbrief von dir.", "They have a \"wanted\" poster of you."});
    } else if (!papersWillDo(gang())) {
        arrestBecause({"Dein Name ist in ihrer Verbrecher-Datei vorhanden.", "Your name is in their criminals file."});
    } else {
        say(60, {{"Es ist alles in Ordnung.", "Everything is okay."}});
        offerLeave(90);
    }
}

void PoliceControlScene::arrestBecause(const Text& reason)
{
    // Takes the row at 60 that the all-clear would have used, as just one of the two is ever
    // written.
    say(60, {reason});
    erw_polizei(leave());
}

} // namespace korvash
