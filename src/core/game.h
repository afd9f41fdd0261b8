// The running game: the gangs, their members, and everything else that changes in play.
// Arrays count from 1 and leave place 0 unused. Money is whole euros; durations are months.
#pragma once

#include "core/city_map.h"
#include "core/equipment.h"
#include "engine/geometry.h"

#include <array>
#include <memory>
#include <span>
#include <string>

namespace korvash {

class Sprite;

inline constexpr int maxPlayers = 4;
inline constexpr int maxMembers = 10;
inline constexpr int maxAttribute = 99; ///< strength, intelligence and brutality
inline constexpr int highestRank = 10;
inline constexpr int highestMaxPoint = 999'999'999; ///< the most points that a game may be played to

/// The side through which a car has entered its cell.
namespace Side {
inline constexpr char Top = 'o';
inline constexpr char Bottom = 'u';
inline constexpr char Left = 'l';
inline constexpr char Right = 'r';
} // namespace Side

/// A member of a gang or of an enemy team.
struct spielertyp {
    std::string name;
    int e = 0;                 ///< energy: hit points in battle
    int k = 0;                 ///< strength
    int i = 0;                 ///< intelligence
    int b = 0;                 ///< brutality
    int waffe = Weapon::Hands; ///< row of waffen
    bool ko = false;           ///< out of the running battle
    bool pass = false;         ///< holds a forged passport

    // The battle figure. One that the computer plays shows "kampf<bild><bildsatz>.png".
    int bild = 0;
    int bildsatz = 0;
    std::shared_ptr<Sprite> sprite;
    Rect rect; ///< of its picture in the atlas
};

using Members = std::array<spielertyp, maxMembers + 1>;

/// A gang. A place is a building code, or 0 for none.
struct bandentyp {
    std::string name;
    int punkte = 0;   ///< points
    int status = 0;   ///< rank: row of raenge
    int anzahl = 1;   ///< members
    Members mitglied; ///< the first is the leader, whose name stands for the player
    int geld = 0;     ///< money

    int xpos = 25;            ///< the car's column
    int ypos = 20;            ///< the car's row
    char kommt = Side::Right; ///< where it came from

    int hotel = 0;    ///< place of the rented room
    int miete = 0;    ///< rent paid ahead
    int knast = 0;    ///< time left in prison
    int arbeit = 0;   ///< time left in an honest job
    int urlaub = 0;   ///< time left on holiday
    int urlaubsz = 1; ///< where: row of urlaubsziel

    int fahrzeug = Vehicle::Feet; ///< row of fahrzeuge
    int alkohol = 0;              ///< car radios held
    int diebesgut = 0;            ///< electronic devices held

    bool automatic = false;                   ///< the computer plays it in battle
    std::array<int, maxMembers + 1> kampfx{}; ///< each member's battle column
    std::array<int, maxMembers + 1> kampfy{}; ///< each member's battle row

    int deport = 0;     ///< place where a child's ransom waits
    int lgeld = 0;      ///< that ransom
    int deport_pol = 0; ///< place where a state visitor's ransom waits
    int lgeld_pol = 0;  ///< that ransom
    int erp_ort = 0;    ///< place of the blackmail victim
    int erp_geld = 0;   ///< what the victim will pay
    int bestech = 0;    ///< time for which the police stay bribed

    int kredit = 0;      ///< outstanding loan
    int geschaeft = 0;   ///< place of the gang's own loan office
    int kreditort = 0;   ///< place of the lender
    int kreditdauer = 0; ///< time until the loan is due
    int kapital = 0;     ///< capital in the gang's own office

    int kind = 0;           ///< 1 while a kidnapped child is held for sale
    int deal_casino = 0;    ///< place of a rigged game
    int deal_casinod = 0;   ///< time for which it stays rigged
    int deal_casinoart = 0; ///< which: 1 black-jack, 2 poker, 3 roulette
    int deal_bank = 0;      ///< place of the safe with the big sum
    int deal_schmuggel = 0; ///< pay for the suitcase that is to be smuggled

    /// Where the car stands.
    Cell cell() const { return {xpos, ypos}; }
    /// Puts the car where every game begins.
    void returnToStart();

    spielertyp& leader() { return mitglied[1]; }
    const spielertyp& leader() const { return mitglied[1]; }

    /// Members 1 to `anzahl`, for range loops; the span itself counts from 0.
    std::span<spielertyp> members() { return std::span(mitglied).subspan(1, anzahl); }
    std::span<const spielertyp> members() const { return std::span(mitglied).subspan(1, anzahl); }
};

/// An enemy team as the tables describe it. Battles are fought against a copy: see konverttyp().
struct gegnertyp {
    std::string name;
    int anzahl = 0; ///< members
    Members mitglied;
};

inline std::array<bandentyp, maxPlayers + 1> bande; ///< the players' gangs
inline bandentyp gegnerbande;                       ///< the opponent in every battle but a gang war

inline int anzahl_spieler = 0; ///< players
inline int current_gang = 0;   ///< whose turn it is
inline int monat = 0;          ///< month, 1 to 12
inline int jahr = 0;           ///< year
inline int maxpoint = 0;       ///< points that win the game

// The turn.
inline float schritte = 0;          ///< steps used
inline int haus = 0;                ///< the building that the car last tried to enter
inline int verbrechen = 0;          ///< the building of the last offence
inline bool blueten_besitz = false; ///< the gang carries counterfeit money
inline bool entfuehrung = false;    ///< it has tried a kidnapping
inline bool bandenkrieg = false;    ///< it has fought a gang war
inline bool ubahn = false;          ///< it has just taken the underground or the train

// What the member picker, the battle and the maze report.
inline int dieb = 0;                ///< the chosen member
inline int fight_winner = 0;        ///< 1 the first gang, 2 the second
inline bool maze_success = false;   ///< the chase went well
inline int container_anzahl = 0;    ///< boxes brought in; 99 if the chase failed
inline int container_bezahlung = 0; ///< their value

// The dealers' building codes in this game's order, which decides what each has on offer.
inline std::array<int, 6> w_angebot{}; ///< weapons
inline std::array<int, 5> a_angebot{}; ///< cars
inline constexpr int firstWeaponDealer = 110;
inline constexpr int firstCarDealer = 100;

inline std::array<bool, 20> showTitles{}; ///< the title pictures already shown in this game

/// The gang whose turn it is.
inline bandentyp& gang()
{
    return bande[current_gang];
}

/// The gangs of players 1 to `anzahl_spieler`, for range loops; the span itself counts from 0.
inline std::span<bandentyp> playingGangs()
{
    return std::span(bande).subspan(1, anzahl_spieler);
}

/// The current gang, which always fights as the first, has won the last battle.
inline bool battleWon()
{
    return fight_winner == 1;
}

/// What remains of the vehicle's reach in this turn. A visit may take it below 0.
float stepsLeft();
/// Spends the turn's remaining steps, so that the city hands over as soon as the visit ends.
void useUpSteps();

/// The gang with which this player starts: default names and a leader whose values are not rolled yet.
bandentyp unrolledGang(int number);
/// The same with a freshly rolled leader.
bandentyp newGang(int number);
/// Four players with default names and freshly rolled leaders; the first is to move.
void init_banden();
/// A whole new game, starting in the device's current month.
void init_new_game();
/// Everything as it is at launch: a new game and empty tables, which update_all_data() then fills.
void init_all_data();

/// Makes a copy of the team the opponent of the next battle.
void konverttyp(const gegnertyp* team);

} // namespace korvash
