/*
 * Lets one gang member bet the gang's cash at one of three tables, and lets the gang blackmail the
 * owner into fixing one of them. A bet runs through a chain of callbacks: game, player, stake, a
 * short pause, then a roll against the game's threshold. chosenGame and stake carry it from step
 * to step, so both must be set before playResultCallback runs. The fix is kept in the gang's own
 * record, where it outlasts the visit until a win uses it up or its time is over.
 */
#include "buildings/casino_scene.h"

#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "engine/platform.h"

#include <algorithm>
#include <array>

namespace korvash {
namespace {

enum : int { BlackJack = 1, Poker, Roulette };

struct Game {
    const char* german;
    const char* english;
    int winThreshold; ///< to be beaten with a roll below half the player's intelligence
    float winFactor;  ///< of the stake, which a winner keeps as well
    Achievement achievement;

    const char* name() const { return spr(german, english); }
};

// Indexed by the enum above, which starts at 1, so the empty first entry must stay. That also
// leaves 0 free to mean no game in deal_casinoart.
constexpr std::array<Game, Roulette + 1> games{{
    {},
    {"Black-Jack", "Black-Jack", 15, 0.75f, Achievement::WinBlackJack},
    {"Poker", "poker", 20, 1.0f, Achievement::WinPoker},
    {"Roulette", "roulette", 25, 2.0f, Achievement::WinRoulette},
}};

constexpr int lowestStake = 500;
constexpr int winWorthAPoint = 10000;
constexpr int dealMonths = 2; // the rest of this one and all of the next
constexpr Color winningGreen{0, 255, 0};

// Casino, game and remaining time must all fit: a deal on poker here does nothing for roulette, or
// for poker in another casino.
bool isRigged(int game)
{
    return gang().deal_casino == haus && gang().deal_casinod != 0 && gang().deal_casinoart == game;
}

void setDeal(int casino, int game, int months)
{
    gang().deal_casino = casino;
    gang().deal_casinoart = game;
    gang().deal_casinod = months;
}

} // namespace

CasinoScene::CasinoScene() : BuildingScene({"Casino", "Casino"}, 10) {}

void CasinoScene::mainCallback()
{
    showMenu({{"Du befindest dich im Casino. Die vielen Spieltische warten nur",
               "You are in the casino. The game tables only wait to relieve"},
              {"darauf, dir dein Geld abzunehmen. Was willst du tun?", "you of your money. What do you want to do?"}},
             {{Symbol::BlackJack, pickPlayerFor(BlackJack), {"Black-Jack spielen.", "Play Black-Jack."}},
              {Symbol::Poker, pickPlayerFor(Poker), {"Poker spielen.", "Play poker."}},
              {Symbol::Roulette, pickPlayerFor(Roulette), {"Roulette spielen.", "Play roulette."}},
              {Symbol::Blackmail,
               [this] {
                   erpressen(leave(), {this, &CasinoScene::erpressenFollowingCallback});
               },
               {"Casinobesitzer erpressen.", "Blackmail the casino owner."}}});
}

BuildingScene::Choice CasinoScene::wayOut()
{
    return {Symbol::Leave, {this, &CasinoScene::playMauMau}, {"Mau-Mau spielen.", "Play \"Mau-Mau\"."}};
}

TargetCallback CasinoScene::pickPlayerFor(int game)
{
    // Captures game by value, because the row is chosen after pickPlayerFor has returned.
    return [this, game] {
        chosenGame = game;
        zeige_mitglieder({"Wer soll spielen?", "Who shall play?"}, {this, &CasinoScene::playGetAmountCallback});
    };
}

void CasinoScene::playGetAmountCallback()
{
    const int most = gang().geld;
    askNumber(50, {"Wieviel Geld willst du einsetzen (0-{})?", "How much do you want to put in? (0-{})?", most}, 0,
              most, {this, &CasinoScene::playCallback});
}

void CasinoScene::playCallback(int amount)
{
    // Also catches 0, and gangs with less than 500 EUR, who cannot enter enough to play.
    if (amount < lowestStake) {
        say(80, {{"\"Um so kleine Beträge spielen wir hier nicht!\"", "\"We do not play around with pennies here!\""}});
        offerLeave(110);
        return;
    }

    stake = amount;
    say(90, {{"Du begibst dich an den {}-Tisch....", "You go to the {} table....", games[chosenGame].name()}});
    pause(2000, {this, &CasinoScene::playResultCallback});
}

void CasinoScene::playResultCallback()
{
    const bool rigged = isRigged(chosenGame);
    // The floor of 1 keeps roll from being given 0 when intelligence is below 2. With intelligence
    // 60 the roll runs from 0 to 29 and Black-Jack needs 16 or more, so 14 of 30 rolls win. At 33
    // or less it cannot be won by skill at all.
    const int skill = roll(std::max(gang().mitglied[dieb].i / 2, 1));
    if (rigged || skill > games[chosenGame].winThreshold)
        winGame(rigged);
    else
        loseStake();
}

void CasinoScene::loseStake()
{
    // The stake is taken here for the first time, as playCallback only noted it. A winner
    // therefore keeps it without a booking.
    payMoney(stake);
    say(130,
        {{"Pech gehabt. Du hast leider {} EUR verloren!", "Tough luck! Unfortunately, you have lost {} EUR!", stake}})
        ->color = colors::red;
    offerLeave(160);
}

void CasinoScene::winGame(bool rigged)
{
    const Game& game = games[chosenGame];
    achievementCompleted(game.achievement);
    // Widened to 64 bits so that a product beyond the int range reaches capped intact. A stake of
    // 2000 on Black-Jack brings 1500; one of 13334 brings 10000.5, cut to 10000, which just earns
    // the point.
    const int winnings = capped(static_cast<std::int64_t>(static_cast<float>(stake) * game.winFactor));
    earnMoney(winnings);
    earnPoints(winnings >= winWorthAPoint ? 1 : 0);

    if (rigged) {
        setDeal(0, 0, 0);
        say(130, {{"Die Angestellten des Casinos manipulieren das Spiel so,",
                   "The staff of the casino manipulate the game in such a"},
                  {"dass du ohne Probleme gewinnst.", "way that you win without problems."}});
        say(170, {{"Du erspielst {} EUR.", "You win {} EUR.", winnings}})->color = winningGreen;
        offerLeave(200);
    } else {
        say(130,
            {{"Du hast {} EUR gewonnen! Herzlichen Glückwunsch!", "You have won {} EUR! Congratulations!", winnings}})
            ->color = winningGreen;
        offerLeave(160);
    }
}

void CasinoScene::playMauMau()
{
    say(50, {{"\"Zieh Leine, Milchbubi!\"", "\"Get lost, idiot!\""}});
    offerLeave(80);
}

void CasinoScene::erpressenFollowingCallback()
{
    verbrechen = 0; // He tells nobody, so the gang can come straight back to play.
    // roll(3) adds 0 to 2, which keeps game within the three real entries of the table. setDeal
    // then replaces a deal the gang may still hold, since there is room for one.
    const int game = BlackJack + roll(3);
    setDeal(haus, game, dealMonths);
    say(130, {{"\"Ich werde meinen Angestellten sagen, dass sie dich",
               "\"I will order my staff to let you win the next time"},
              {"das nächste Mal beim {} gewinnen lassen sollen.", "you play {}.", games[game].name()},
              {"Ich kann dieses Angebot aber nur einen Monat bestehen", "But this offer only stands for one month!\""},
              {"lassen.\"", ""},
              {"Du willigst ein und übergibst ihm das Material.", "You agree and hand over the papers."}});
    offerLeave(240);
}

} // namespace korvash
