/*
 * Turns the running game into JSON text and back. SavedGame stands between the globals and the
 * text: capture() fills it from the game, the transfer functions walk through its fields, and
 * restore() puts it back. As writing and reading share those functions, a key added there serves
 * both directions. Reading goes through the text twice, first on a blank record as a test and then
 * over a new game.
 */
#include "core/game_format.h"

#include "core/json.h"
#include "core/saved_game.h"

#include <algorithm>

namespace korvash {
namespace {

// Each of these lists its keys once, in the file's order, for a JsonWriter and a JsonReader alike.
// A count that has just been read is not checked yet, so it never leads a loop past the records.

void transferMember(auto& file, auto& member)
{
    // The ko flag and the battle figure of spielertyp have no key, so a battle in progress is not
    // part of the file.
    file.field("name", member.name);
    file.field("e", member.e);
    file.field("k", member.k);
    file.field("i", member.i);
    file.field("b", member.b);
    file.field("waffe", member.waffe);
    file.field("pass", member.pass);
}

void transferGang(auto& file, auto& record)
{
    file.field("name", record.name);
    file.field("punkte", record.punkte);
    file.field("status", record.status);
    // Has to come before the members, because the loop takes its bound from the value just read.
    file.field("anzahl", record.anzahl);
    // A text that claims 12 members has 10 of them read, and one that claims 0 or fewer has none.
    // The count itself stays as read, for isPlayable() to judge.
    for (int n = 1; n <= std::min(record.anzahl, maxMembers); ++n)
        file.object(numberedKey("mitglied", n), [&] { transferMember(file, record.mitglied[n]); });
    file.field("geld", record.geld);
    file.field("xpos", record.xpos);
    file.field("ypos", record.ypos);
    file.field("kommt", record.kommt);
    file.field("hotel", record.hotel);
    file.field("miete", record.miete);
    file.field("knast", record.knast);
    file.field("arbeit", record.arbeit);
    file.field("urlaub", record.urlaub);
    file.field("urlaubsz", record.urlaubsz);
    file.field("fahrzeug", record.fahrzeug);
    file.field("alkohol", record.alkohol);
    file.field("diebesgut", record.diebesgut);
    file.field("automatic", record.automatic);
    file.field("erp_ort", record.erp_ort);
    file.field("erp_geld", record.erp_geld);
    file.field("deport", record.deport);
    file.field("lgeld", record.lgeld);
    file.field("deport_pol", record.deport_pol);
    file.field("lgeld_pol", record.lgeld_pol);
    file.field("bestech", record.bestech);
    file.field("kredit", record.kredit);
    file.field("geschaeft", record.geschaeft);
    file.field("kreditort", record.kreditort);
    file.field("kreditdauer", record.kreditdauer);
    file.field("kapital", record.kapital);
    file.field("kind", record.kind);
    file.field("deal_casino", record.deal_casino);
    file.field("deal_casinod", record.deal_casinod);
    file.field("deal_casinoart", record.deal_casinoart);
    file.field("deal_bank", record.deal_bank);
    file.field("deal_schmuggel", record.deal_schmuggel);
}

void transferRow(auto& file, const char* prefix, auto& values)
{
    // Starts at 0, unlike the loops over members and gangs, so each place of the row gets a key.
    for (int n = 0; n < std::ssize(values); ++n)
        file.field(numberedKey(prefix, n), values[n]);
}

void transferGame(auto& file, auto& game)
{
    // Read first because it bounds the loop over the gangs at the end: 2 players mean gangs 1 and
    // 2, while 7 would stop at gang 4.
    file.field("anzahl_spieler", game.players);
    file.field("current_gang", game.currentGang);
    file.field("blueten_besitz", game.carriesCounterfeits);
    file.field("entfuehrung", game.triedKidnapping);
    file.field("bandenkrieg", game.foughtGangWar);
    file.field("monat", game.month);
    file.field("jahr", game.year);
    file.field("maxpoint", game.pointsToWin);
    transferRow(file, "w_angebot", game.weaponDealers);
    transferRow(file, "a_angebot", game.carDealers);
    transferRow(file, "gangster", game.hired);
    for (int n = 1; n <= std::min(game.players, maxPlayers); ++n)
        file.object(numberedKey("bande", n), [&] { transferGang(file, game.gangs[n]); });
}

// Takes the record by value, so the caller's defaults are the starting point and a key that the
// text lacks leaves its default standing.
SavedGame readOver(SavedGame defaults, JsonReader& file)
{
    transferGame(file, defaults);
    return defaults;
}

} // namespace

std::optional<std::string> gameToText()
{
    // Being const, it makes transferGame() take a const record, so writing cannot alter it.
    const SavedGame game = SavedGame::capture();
    if (!game.isPlayable())
        return std::nullopt;

    JsonWriter file;
    transferGame(file, game);
    return file.finish();
}

bool holdsPlayableGame(const std::string& text)
{
    // The trial run fills a blank record, because making a new game to fill would already end the running one.
    JsonReader file(text);
    // The check for validity stands first, so a text that is no JSON object is never searched for
    // fields.
    return file.isValid() && readOver({}, file).isPlayable();
}

bool gameFromText(const std::string& text)
{
    // Must precede init_new_game(), which overwrites the running game and could not be undone if
    // the text were turned down afterwards.
    if (!holdsPlayableGame(text))
        return false;

    init_new_game();
    JsonReader file(text);
    // The capture has to follow init_new_game(): taken earlier, it would fill the gaps in the text
    // with values from the game being replaced.
    readOver(SavedGame::capture(), file).restore();
    return true;
}

} // namespace korvash
