// The tables of tables.h that are about buildings.
#include "core/city_map.h"
#include "core/tables.h"
#include "core/text.h"

namespace korvash {
namespace {

// One kind of building with its texts in both languages side by side, so that a new kind needs one
// row here and no change to the functions below. The code of a single building, such as 142, plays
// no part: all banks share one row.
struct Building {
    BuildingKind kind;
    const char* german;
    const char* english;
    // The German and English hints are paired by position: hint 2 of one language must say the
    // same as hint 2 of the other, since one index reads both.
    std::array<const char*, 4> germanHints;
    std::array<const char*, 4> englishHints;

    // The kind's own number is the index into hausnamen and helpText, so CarDealer fills row 10
    // and Airport row 27. Both tables must therefore reach at least to row 27, and renumbering
    // BuildingKind moves the texts with it.
    int row() const { return static_cast<int>(kind); }
};

// clang-format off
constexpr auto buildings = std::to_array<Building>({
    {BuildingKind::CarDealer, "Autohändler", "Car dealer",
     {"Autos kaufen", "Autos klauen", "Autohändler erpressen", ""},
     {"buy cars", "steal cars", "blackmail the car dealer", ""}},
    {BuildingKind::WeaponDealer, "Waffenhändler", "Arms dealer",
     {"Waffen kaufen", "Leute ausbilden lassen", "Rumlaufen trainieren", ""},
     {"buy weapons", "train men", "train running", ""}},
    {BuildingKind::Pub, "Pub", "Pub",
     {"mit Diebesgut handeln", "Leute anheuern", "Aufträge annehmen", "Kinder verkaufen"},
     {"deal with stolen goods", "sign on gangsters", "get assignments", "sell children"}},
    {BuildingKind::Hotel, "Hotel", "Hotel",
     {"Zimmer mieten", "Hotel überfallen", "", ""},
     {"rent a room", "raid hotel", "", ""}},
    {BuildingKind::Bank, "Bank", "Bank",
     {"Banküberfall", "Safe ausrauben", "Bankbesitzer erpressen", ""},
     {"bank raid", "empty the safe", "blackmail the bank owner", ""}},
    {BuildingKind::Counterfeiter, "Blüten-Ede", "Duds Dave",
     {"Blüten kaufen", "Pass drucken lassen", "", ""},
     {"buy counterfeit money", "get a new passport", "", ""}},
    {BuildingKind::Underground, "U-Bahn", "Underground",
     {"Taschendiebstahl", "U-Bahn fahren", "", ""},
     {"play pickpocket", "go by underground", "", ""}},
    {BuildingKind::PoliceStation, "Polizei", "Police",
     {"Mitspieler befreien", "Polizeichef bestechen", "Polizeichef erpressen", ""},
     {"free player", "bribe chief constable", "blackmail chief constable", ""}},
    {BuildingKind::TrainStation, "Bahnhof", "Station",
     {"Bahnhofskneipe aufsuchen", "Taschendiebstahl", "Postzug ausrauben", "Zug fahren"},
     {"visit the station's pub", "play pickpocket", "attack mail train", "go by train"}},
    {BuildingKind::Casino, "Casino", "Casino",
     {"Black-Jack", "Poker", "Roulette", "Casinobesitzer erpressen"},
     {"black-jack", "poker", "roulette", "blackmail the casino owner"}},
    {BuildingKind::Playground, "Spielplatz", "Playground",
     {"Kinder entführen", "Taschendiebstahl", "", ""},
     {"kidnap children", "play pickpocket", "", ""}},
    {BuildingKind::Supermarket, "Supermarkt", "Supermarket",
     {"Laden überfallen", "Schutzgeld eintreiben", "betteln", ""},
     {"attack supermarket", "collect protection money", "go begging", ""}},
    {BuildingKind::Harbour, "Hafen", "Harbour",
     {"Hafenkneipe aufsuchen", "Taschendiebstahl", "Container stehlen", ""},
     {"visit the dockland pub", "play pickpocket", "steal containers", ""}},
    {BuildingKind::LoanShark, "Kredit-Hai", "Loan shark",
     {"Kredit aufnehmen", "Kredit-Geschäft aufkaufen", "", ""},
     {"raise a credit", "buy credit store", "", ""}},
    {BuildingKind::DepartmentStore, "Kaufhaus", "Dep. store",
     {"Elektrogeräte stehlen", "Geldtransport überfallen", "Kaufhausbesitzer erpressen", ""},
     {"steal electronic devices", "attack money transport", "blackmail the store owner", ""}},
    {BuildingKind::Villa, "Villa", "Villa",
     {"Elektrogeräte stehlen", "Kinder entführen", "Autos klauen", "Besitzer erpressen"},
     {"steal electronic devices", "kidnap children", "steal cars", "blackmail the owner"}},
    {BuildingKind::TownHall, "Rathaus", "City hall",
     {"Bürgermeister erpressen", "Staatsgast entführen", "Stadtkasse überfallen", ""},
     {"blackmail the mayor", "kidnap a state visitor", "attack pay office", ""}},
    {BuildingKind::Airport, "Flughafen", "Airport",
     {"Urlaub machen", "Koffer schmuggeln", "", ""},
     {"go on holiday", "smuggle a suitcase", "", ""}},
});
// clang-format on

} // namespace

// Each entry goes to the row of its own kind, not to its position in the list, so the list may be
// reordered freely. Rows of hausnamen that belong to no kind keep what they hold.
void update_hausnamen()
{
    for (const Building& building : buildings)
        spr_update(hausnamen[building.row()], building.german, building.english);
}

// Works like update_hausnamen, with a second index for the line of the hint.
void update_helpText()
{
    for (const Building& building : buildings) {
        for (int line = 0; line < std::ssize(building.germanHints); ++line)
            spr_update(helpText[building.row()][line + 1], building.germanHints[line], building.englishHints[line]);
    }
}

// Replaces the whole table at once. The blank first entry makes the victims count from 1: the car
// shop is 1 and the chief constable 7. The code ranges repeat what stands on the map, such as 140
// to 145 for the six banks, so a building added to the city's list in city_map.cpp needs its range
// widened here too.
void update_erpressung()
{
    // victim, first and last building code, lowest and highest sum
    erpressung = {{
        {},
        {spr("des Autohandels", "car shop"), 100, 103, 10000, 15000},
        {spr("des Casinos", "casino"), 190, 194, 15000, 20000},
        {spr("der Bank", "bank"), 140, 145, 15000, 20000},
        {spr("des Kaufhauses", "department store"), 240, 242, 20000, 25000},
        {spr("der Villa", "villa"), 250, 254, 10000, 15000},
        {spr("Bürgermeister", "mayor"), 260, 260, 20000, 25000},
        {spr("Polizeichef", "chief constable"), 170, 170, 15000, 20000},
    }};
}

} // namespace korvash
