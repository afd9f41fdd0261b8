// Gangs that reach the winning score in the same month steal containers until one of them is ahead.
#include "turn/next_month_scene.h"

#include "encounters/maze_scene.h"
#include "engine/platform.h"

#include <algorithm>

namespace korvash {

void NextMonthScene::announceDuel()
{
    startPage({"Entscheidung", "Decision"});
    say(40, {{"Es haben leider mehrere Spieler den höchsten Rang erreicht.",
              "Unfortunately, several players have reached the highest rank."},
             {"Aber nur einer von ihnen kann der Chef der Unterwelt werden.",
              "But only one of them can become the boss of the underworld."}});
    say(90, {{"Es müssen sich zu einem Duell stellen:", "The following players must fight a duel:"}});
    // Names are 20 apart, so four of them fit between 120 and the next paragraph at 200.
    for (float y = 120; const int number : candidates) {
        Graph::writeFitted(*this, 60, y, 700, bande[number].leader().name);
        y += 20;
    }
    say(200,
        {{"Diese Spieler müssen ihre Fähigkeiten im Stehlen von", "These players must demonstrate their abilities in"},
         {"Containern unter Beweis stellen. Der Beste von ihnen darf",
          "stealing containers. The best will become the boss of"},
         {"sich dann als Chef der Unterwelt rühmen.", "the underworld."}});
    offerContinue(270, {this, &NextMonthScene::continue2});

    // Each round starts from empty results, also when stechenResult() calls for another one. A
    // score left from the round before would otherwise count for a player who now steals nothing.
    duelResults = {};
    duelCounter = 1;
    // Rolled once per round and used for every candidate, so that their results can be compared.
    duelLevel = roll(10) + 1;
}

void NextMonthScene::continue2()
{
    clearScreen();
    // duelCounter counts from 1, as the places in duelResults do, while candidates counts from 0.
    say(40, {{"{}, versuche dein Glück!", "{}, good luck!", bande[candidates[duelCounter - 1]].leader().name},
             {"Hoffentlich hast du das Container-Stehlen im Hafen schon",
              "Hopefully you have practised stealing containers sufficiently"},
             {"ordentlich geübt. Wenn nicht... Pech gehabt.", "in the port. If not... tough luck!"}});
    offerContinue(110, {this, &NextMonthScene::containerCallback});
}

void NextMonthScene::containerCallback()
{
    container({this, &NextMonthScene::containerResultCallback}, duelLevel);
}

void NextMonthScene::containerResultCallback()
{
    const TargetCallback next{this, &NextMonthScene::nextPlayer};
    clearScreen();
    // Neither an empty haul nor a disqualification is stored. Both leave the 0 set by
    // announceDuel(), so they rank equally.
    if (container_anzahl == 0) {
        say(40, {{"Du hast überhaupt keinen Container geklaut.", "You haven't stolen any container at all."}});
        offerContinue(70, next);
    } else if (container_anzahl == containerRunFailed) {
        say(40, {{"Du warst zu langsam. Du wirst disqualifiziert.", "You were too slow. You are disqualified."}});
        offerContinue(70, next);
    } else {
        duelResults[duelCounter] = container_anzahl;
        say(40, {{"Du konntest {} Container stehlen.", "You have stolen {} containers.", container_anzahl},
                 {"Das ist schon ein ganz gutes Ergebnis.", "This is quite a good result."}});
        offerContinue(90, next);
    }
}

void NextMonthScene::nextPlayer()
{
    // With three candidates the counter goes to 2 and 3 for the remaining runs, and at 4 the round
    // is evaluated.
    if (++duelCounter <= std::ssize(candidates))
        continue2();
    else
        stechenResult();
}

void NextMonthScene::stechenResult()
{
    // Place 0 is not used by any candidate and stays 0, so it cannot raise the maximum. If nobody
    // stole anything, the best is 0, nobody falls behind and all of them compete again.
    const int best = std::ranges::max(duelResults);
    for (int turn = 1; const int number : candidates) {
        // Whoever is behind loses all points and with them the claim to the win. After 4, 7 and 7
        // containers the first drops to 0 and the other two are still level.
        if (duelResults[turn++] < best)
            bande[number].punkte = 0;
    }

    // Called after the loop, since it renews the list that the loop walks through. The best of the
    // round have kept their points, so more than one name left means a tie and a new round with a
    // new level.
    findCandidates();
    if (candidates.size() > 1) {
        announceDuel();
        return;
    }

    clearScreen();
    say(40, {{"{} hat das Stechen gewonnen.", "{} has won the duel.", bande[candidates.front()].leader().name},
             {"Herzlichen Glückwunsch!", "Congratulations!"}});
    offerContinue(90, {this, &NextMonthScene::continue3});
}

} // namespace korvash
