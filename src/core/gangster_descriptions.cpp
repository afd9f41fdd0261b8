// What is said in the pubs about each gangster, in the order of the gangster table.
#include "core/gangsters.h"
#include "core/text.h"

namespace korvash {
namespace {

// One gangster's text in both languages. An entry holds neither a name nor a row number, so its
// position alone ties it to a gangster: the first entry, the old tramp, belongs to row 1. An entry
// inserted or removed in the middle shifts the text of every gangster after it. The assertion
// below the table notices a wrong number of entries, because std::to_array takes the size from the
// list itself, but it cannot notice two entries that have changed places.
struct Description {
    // Two lines as they are to appear, broken by hand, since nothing here wraps text. A word may
    // run across the break, as in "Gesichts-" followed by "ausdruck"; the hyphen is then part of
    // the first string, so a change of wording means choosing the break again and removing a
    // hyphen that has ended up inside a line. No space is stored at the break either, so joining
    // the two strings into one would run words together.
    std::array<const char*, 2> german;
    std::array<const char*, 2> english;
};

// clang-format off
constexpr auto descriptions = std::to_array<Description>({
    {{"Ein alter Penner, dessen Fahne man schon auf", "100 Meter Entfernung riecht."},
     {"An old tramp whose smell of whisky meets you", "from a distance of at least 100 metres."}},
    {{"Ein intelligent aussehender Bursche, der", "schon ein Dutzend Leute umgelegt haben soll."},
     {"An brutal looking boy who is said to have bumped", "off a dozen people before breakfast."}},
    {{"Ein durchtriebener Gangster mit dem Gesichts-", "ausdruck eines Schafes."},
     {"A cunning gangster with a sheep-looking face.", ""}},
    {{"Ein Gangster, der dem bekannten Star aus dem", "Vorabendprogramm verblüffend ähnlich sieht."},
     {"A gangster who possesses a remarkable", "likeness to that star of teatime television."}},
    {{"Ein junger Bursche, der sich das Ziel gesetzt", "hat, ein zweiter Professor Grübelstein zu werden."},
     {"A young fellow who aims to become a second", "Professor Ponderstone."}},
    {{"Ein brutaler Kerl, der mit", "einem berühmten Comic-Helden verwandt sein könnte."},
     {"A brutal fellow who could be related to", "a famous comic-strip hero, on his mother's side."}},
    {{"Eine sympathisch aussehende Frau, die jedoch", "ihr Strickzeug im Munitionskasten aufbewahrt."},
     {"A likeable looking women who is thought", "to keep her knitting in an ammunition box."}},
    {{"Ein Farmer, der vom Lande in die Stadt gezogen", "ist, weil ihm die Ochsen zu leicht wurden."},
     {"A farmer who had moved from the country", "to the city when the oxen got too light for him."}},
    {{"Ein ehemaliger Zirkus-Artist, der dort als", "Messerwerfer fast nie jemanden getroffen hat."},
     {"A former circus artist who is said to have", "thrown knives there and hardly hit anyone."}},
    {{"Ein junger Draufgänger, der jedoch auch seine", "Schwächen hat: Um acht muss er ins Bett."},
     {"A young daredevil who shall have some", "weak points, such as an eight o'clock bedtime."}},
    {{"Ein Cowboy aus dem Westen, von dem man sagt,", "er habe sogar seinem Pferd die Uhr geklaut."},
     {"A cowboy from the west who is said to", "have stolen the shoes off his own horse."}},
    {{"Ein Mexikaner mit einem brutalen Gesichts-", "ausdruck und einem tadellos gebügelten Hemd."},
     {"A Mexican with a brutal-looking face and", "an immaculately ironed shirt."}},
    {{"Ein Falschspieler, der bereits sämtliche", "Spielbanken der Küste gesprengt haben soll."},
     {"A cardsharper who is said to have broken", "the bank of every casino on the coast."}},
    {{"Ein ganz in schwarz gekleideter Mann, der sein", "Gesicht hinter der Zeitung von gestern verbirgt."},
     {"A black-dressed man who hides his face behind", "yesterday's newspaper."}},
    {{"Ein ehemaliger Pastor mit einem gutmütigen", "Lächeln und einem auffallend schweren Klingelbeutel."},
     {"A former parish priest with a good-natured", "smile and a strikingly heavy collection bag."}},
    {{"Keiner weiß, warum er diesen Namen trägt, aber es", "heißt, er schaue jedem zuerst auf die Kragenweite."},
     {"Nobody knows why he is called so, but he is", "said to guess your collar size at a glance."}},
    {{"Ein Chinese, der ausser Kung-Fu und Karate auch", "die doppelte Buchführung beherrschen soll."},
     {"A Chinese who is said to be master of kung-fu,", "karate and double-entry bookkeeping."}},
    {{"Ein gutmütiger Mann, von dem man glauben könnte,",
      "er sei der Bruder eines berühmten Filmaffen, der hübschere."},
     {"A good-natured man who could be thought", "to be the brother of a famous film ape, the prettier one."}},
    {{"Ein alter, geheimnisvoller Mann mit Armbinde", "und Stock, der jeden Geldschein am Knistern erkennt."},
     {"An old, mysterious man wearing an armlet", "who can tell any banknote by its rustle."}},
    {{"Ein Bodybuilder, der bereits 10 Wettbewerbe", "gewonnen haben soll, weil kein anderer antreten wollte."},
     {"A bodybuilder who is said to have won about", "ten contests that nobody else dared to enter."}},
    {{"Eine elegante Dame, die bereits Chefin von", "drei Banden und Witwe von vier Männern gewesen sein soll."},
     {"An elegant lady who is said to have been", "boss of three gangs and widow of four men."}},
    {{"Ein unscheinbarer Ganove, der jedoch bereits mehrere", "Gefängnisse von innen gesehen haben soll."},
     {"A plain crook who is said to have been in", "more prisons than the prison inspector."}},
    {{"Keiner kennt ihn hier. Er sieht aus, als könne", "er ein Geheimnis für sich behalten. Oder zwei."},
     {"No-one knows him here. He looks like he", "could keep a secret. Or bury one."}},
    {{"Ein ehemaliger Boxer, der schon in mehreren erfolg-", "losen Kämpfen den Ringboden geprüft hat."},
     {"A former boxer who is said to have performed", "in several fights, mostly lying down."}},
    {{"Ein ehemaliger Musiker, der sich aber wegen", "Wurfverletzungen von der Bühne zurückgezogen hat."},
     {"A former musician who has retired from the", "stage because of flying vegetables."}},
    {{"Ein junger Bursche, der nur Spielkarten", "im Kopf hat. Und ein paar im Ärmel."},
     {"A young boy who thinks of nothing but", "playing cards, most of them up his sleeve."}},
    {{"Ein gutgekleideter Mann mit einem feinen", "englischen Akzent."},
     {"A well-dressed man with a fine English accent.", ""}},
    {{"Ein harmlos aussehender Ganove, der jedoch ein", "wahres Genie im Pläneschmieden sein soll."},
     {"A harmless looking crook who is supposed to", "be a real genius at hatching plans."}},
    {{"Ein alter Mann im Rollstuhl, der jedoch alles", "niederknüppelt, was ihm die Vorfahrt nimmt."},
     {"An old man in a wheelchair who is said to", "club anyone who takes his right of way."}},
    {{"Ein Gangster, der für den großen Bankraub auf", "der Hauptstraße verantwortlich sein soll."},
     {"A gangster who is thought to be responsible", "for the big bank raid on Main Street."}},
    {{"Ein Ex-Regisseur, der aber wegen seiner", "miserablen Filme schnell wieder aufgehört hat."},
     {"An ex-director who has retired fast because", "even his mother walked out of his films."}},
    {{"Ein ehemaliger Polizist, der aber wegen", "seines Nebenjobs als Einbrecher entlassen wurde."},
     {"An ex-commissar who has been fired because", "of his second job as a burglar."}},
    {{"Ein Typ, der aussieht, als wäre er einem", "billigen Groschenheft entsprungen."},
     {"A guy who looks like as if he has risen", "from the pages of a cheap paperback."}},
    {{"Ein brutaler Gangster, der schon wegen mehrerer", "Überfälle gesessen hat, zweimal in derselben Zelle."},
     {"A brutal gangster who is said to have been", "jailed so often that he has a cell of his own."}},
    {{"Ein Ganove, der vor 20 Jahren schon mal", "Chef der Unterwelt war und sich als Rentner langweilt."},
     {"A crook who was the boss of the underworld", "twenty years ago and is bored with retirement."}},
    {{"Ein kleiner Ganove, der nicht nur durch seine", "flinken Finger, sondern auch durch Schluckauf auffällt."},
     {"A little crook who is famous not only", "for his nimble fingers but also for his hiccups."}},
    {{"Ein Langfinger, der durch seine Taschendiebstahl-", "Künste schon sich selbst bestohlen hat."},
     {"A pick-pocket whose fingers are as long", "as his criminal record."}},
    {{"Keiner weiss, warum er diesen Namen hat, aber man ver-",
      "mutet, es liegt daran, wie herum er seine Waffe hält."},
     {"Nobody knows the origin of his name but it", "may be the way round he holds his gun."}},
    {{"Ein Russe, der mehrere Jahre in Sibirien als Steine-", "klopfer gearbeitet hat und das Erholung nennt."},
     {"A Russian who is said to have worked several", "years in a Siberian quarry, for relaxation."}},
    {{"Ein junger, brutaler Kerl, von dem man glaubt, dass", "er sich mit der Kettensäge rasiert."},
     {"A young, brutal fellow who is thought to have", "had his last shave with a chainsaw."}},
    {{"Eine Dame in Lederbekleidung, die allerdings sehr", "streng wird, wenn jemand nicht bitte sagt."},
     {"A leather-dressed lady who looks very", "stern at anyone who forgets to say please."}},
    {{"Ein Gangster, von dem man munkelt, dass er früher", "Redakteur eines Rätselheftes war, ohne Lösungsteil."},
     {"It is rumoured that this gangster was editor", "of a puzzle magazine that printed no answers."}},
    {{"Ein ehemaliger Baseballspieler, der seinen Schläger", "auch außerhalb des Spielfelds gern benutzt."},
     {"A former baseball player who is said to use", "his bat off the field as well."}},
    {{"Ein Glücksspieler aus Las Vegas, der viel verloren", "hat, zuletzt seine Rückfahrkarte."},
     {"A gambler from Las Vegas who has lost a", "fortune, and his return ticket too."}},
    {{"Ein junger Bursche, der bei mehreren Kredit-Haien", "so tief in der Kreide steht, dass es staubt."},
     {"A young boy who is deep in debt with", "several loan sharks and walks very fast."}},
    {{"Ein Gangster mit einem nichtssagenden", "Gesichtsausdruck."},
     {"A gangster with a meaningless expression.", ""}},
    {{"Ein ehemaliger Rugby-Spieler aus Glasgow, der", "Türen grundsätzlich mit der Schulter öffnet."},
     {"A former rugby player from Glasgow who", "opens every door with his shoulder."}},
    {{"Ein brutaler Ex-Bulle aus Chicago, der spezialisiert", "ist auf Verhöre ohne Fragen."},
     {"A brutal ex-cop form Chicago who is", "specialised in interrogations without questions."}},
    {{"Ein ehemaliger Breakdance-Tänzer, der sein Geld schon", "auf dem Kopf stehend verdient hat."},
     {"A former break dancer who has earned", "most of his money standing on his head."}},
    {{"Ein verrückter Vietnam-Veteran, der Waffen liebt und", "sich einen berühmten Filmsoldaten zum Vorbild nimmt."},
     {"A crazy Vietnam veteran who loves weapons", "and takes a famous film soldier as his model."}},
    {{"Ein kräftiger Seemann, der im Hafen für das Be- und", "Entladen zuständig ist, meist ohne Kran."},
     {"A firm sailor, who is responsible for loading", "and unloading ships, mostly without a crane."}},
    {{"Ein hochprozentiger Trinker, der pro Tag schon an", "die drei Flaschen leert, den Mittagstisch nicht gezählt."},
     {"A high-proofed drinker who is said to booze", "three bottles a day, not counting lunch."}},
});
// clang-format on
static_assert(descriptions.size() == gangsterCount);

} // namespace

// Fills beschreibung with the text of one language, as spr() picks it during this call. What is
// stored is the picked text and not the pair, so after a change of language the table keeps the
// old wording until this has run again. It must also run after init_all_data(), which empties
// beschreibung. Running it repeatedly does no harm, because each row is replaced as a whole and
// nothing is appended.
void update_beschreibung()
{
    // Rows count from 1 as in the gangster table, so the same number finds a gangster and the
    // words about him. Row 0 is not written and stays as init_all_data() left it. The last row is
    // gangsterCount itself, hence the <=, and beschreibung needs a place with that number. The
    // assertion above keeps the bound in step with the list of descriptions, so the loop can
    // neither run past its end nor leave an entry unused.
    for (int row = 1; row <= gangsterCount; ++row) {
        // The list counts from 0 and the rows from 1: row 3 takes descriptions[2], the gangster
        // with the sheep's face. The names bind to the members of Description by position and not
        // by name. Both members have the same type, so swapping them in the struct would still
        // compile, yet it would show each language to the players of the other. The reference
        // avoids copying the entry.
        const auto& [german, english] = descriptions[row - 1];
        beschreibung[row] = {"", spr(german[0], english[0]), spr(german[1], english[1])};
    }
}

} // namespace korvash
