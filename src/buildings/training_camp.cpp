/*
 * Sells two kinds of training and plays both as chains of callbacks on the page it was started
 * from. A course asks for quality, price and member, then raises that member's attributes.
 * Practice runs change no attributes: they are paid in advance and played one after the other,
 * with trainingRunResult leading back to trainingRunStart until none is left. trainingKind,
 * trainingAmount and trainingCost carry the choices from one callback to the next. trainingAmount
 * means something different in each chain, so each chain sets it before using it.
 */
#include "buildings/training_camp.h"

#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "engine/platform.h"

#include <algorithm>
#include <array>

namespace korvash {
namespace {

// Indexed directly by Course, whose values start at 1, so entry 0 is only a filler. The table ends
// at Combination, which is 4; the run courses have no entry and go to trainingRun instead.
constexpr std::array basePrices{0, 3000, 2000, 2500, 7000}; // by course, for the lowest quality
// The page that offers the runs has this amount written into both of its texts, so they have to
// change together.
constexpr int pricePerRun = 500;

// Quality multiplies the whole gain, the fixed 5 included: quality 2 with a roll of 4 adds 2 * (4
// + 5) = 18 before any cap. Each call rolls anew.
void improve(int& attribute, int quality)
{
    addCapped(attribute, quality * (roll(7) + 5));
}

} // namespace

void TrainingCamp::showCourses()
{
    page.say({50, 40}, {{"Was für eine Ausbildung willst du?", "Which instruction do you want?"}});

    // The row is also what a tap passes to the callback, where it is stored as trainingKind, so
    // each entry has to be listed under its own Course value.
    const auto list = [this](int row, const Text& name, const TargetCallback& onTap) {
        page.offer(Buttons::lbutton(row, {70, 80}, 350, name, onTap));
    };
    const TargetCallback course{this, &TrainingCamp::trainingProperties};
    const TargetCallback run{this, &TrainingCamp::trainingRun};
    list(Intelligence, {"Intelligenz-Training", "Intelligence training"}, course);
    list(Brutality, {"Brutalitäts-Training", "Brutality training"}, course);
    list(StayingPower, {"Ausdauer-Training", "Staying power training"}, course);
    list(Combination, {"Combi-Training (1, 2 und 3)", "Combination training (1,2 and 3)"}, course);
    list(RunAway, {"Lauftraining (Weglaufen)", "Run training (run away)"}, run);
    list(Follow, {"Lauftraining (Verfolgen)", "Run training (follow)"}, run);
    list(Creep, {"Lauftraining (Vorbeischleichen)", "Run training (creep)"}, run);
    // One row below the last course: Creep is 7, so this is row 8. It leaves instead of starting a
    // course, so 8 never reaches trainingKind.
    list(Creep + 1, {"Keine", "No-one"}, page.leave());
}

void TrainingCamp::trainingProperties(int course)
{
    trainingKind = course;
    page.clearScreen();
    page.add(Buttons::eins2vier(
        {40, 40}, {"Welche Qualität soll das Training haben?", "Which quality do you want to have for the training?"},
        page.once({this, &TrainingCamp::trainingPropertiesNumber})));
}

void TrainingCamp::trainingPropertiesNumber(int quality)
{
    trainingAmount = quality;
    // The roll stands inside the brackets, so quality multiplies it as well: Brutality at 2000
    // with a roll of 3 and quality 2 costs (2000 + 300) * 2 = 4600 EUR. The sum is stored because
    // it is shown here but checked and paid in a later callback, and all three must agree.
    trainingCost = (basePrices[trainingKind] + roll(5) * 100) * quality;
    page.say(170, {{"Die Ausbildung im Trainingslager kostet {} EUR.",
                    "The education in the training camp costs {} EUR.", trainingCost}});
    page.askYesNo(190, {"Trotzdem ausbilden lassen?", "Do you want to pay this for it?"},
                  {this, &TrainingCamp::trainingPropertiesYesNo});
}

void TrainingCamp::trainingPropertiesYesNo(int answer)
{
    if (answer == No)
        return page.backToCity();
    // When the money is short, nothing is paid and no member is asked for.
    if (!page.genuggeld(trainingCost))
        return;
    payMoney(trainingCost);
    page.zeige_mitglieder({"Wen willst du ausbilden lassen?", "Whom do you want to train?"},
                          {this, &TrainingCamp::trainingPropertiesSelectMember});
}

void TrainingCamp::trainingPropertiesSelectMember()
{
    // dieb is the index of the member just picked. trainingPropertiesResult reads it again after
    // the pause, so it has to stay unchanged until then.
    spielertyp& trainee = gang().mitglied[dieb];
    switch (trainingKind) {
    case Intelligence:
        improve(trainee.i, trainingAmount);
        achievementCompleted(Achievement::TrainIntelligence);
        break;
    case Brutality:
        improve(trainee.b, trainingAmount);
        achievementCompleted(Achievement::TrainBrutality);
        break;
    case StayingPower:
        improve(trainee.k, trainingAmount);
        achievementCompleted(Achievement::TrainStayingPower);
        break;
    // Combination: each of the three attributes gets the full quality and a roll of its own, so
    // the gains can differ. No achievement is tied to this course.
    default:
        improve(trainee.i, trainingAmount);
        improve(trainee.b, trainingAmount);
        improve(trainee.k, trainingAmount);
    }
    // Runs over all three attributes whatever the course was, so each of them leaves here between
    // 0 and maxAttribute.
    for (int* attribute : {&trainee.i, &trainee.b, &trainee.k})
        *attribute = std::clamp(*attribute, 0, maxAttribute);

    page.say(40,
             {{"{} quält sich im Trainingslager.....", "{} torments himself in the training camp.....", trainee.name}});
    // The attributes are already raised when the pause begins; the page after it only shows them.
    page.pause(2000, {this, &TrainingCamp::trainingPropertiesResult});
}

void TrainingCamp::trainingPropertiesResult()
{
    const spielertyp& trainee = gang().mitglied[dieb];
    page.say({50, 60}, {{".....und kommt topfit wieder zurück.", ".....and comes back in top form."}});
    page.say(90, {{"Seine Fähigkeiten sehen jetzt so aus:", "His abilities now are the following:"}});
    page.say({60, 130}, {trainee.name,
                         {"Energie: {}", "Energy:{}", trainee.e},
                         {"Kraft: {}", "Strength:{}", trainee.k},
                         {"Intelligenz: {}", "Intelligence:{}", trainee.i},
                         {"Brutalität: {}", "Brutality:{}", trainee.b},
                         {"Waffe: {}", "Weapon:{}", waffen[trainee.waffe].name}});
    page.offerLeave(260);
}

void TrainingCamp::trainingRun(int course)
{
    trainingKind = course;
    page.clearScreen();
    page.say(40, {{"Ein Trainingslauf kostet 500 EUR.", "One training run costs 500 EUR."}});
    page.add(Buttons::eins2vier({40, 60},
                                {"Wie viele Läufe willst du absolvieren?", "How many runs do you want to attend?"},
                                page.once({this, &TrainingCamp::trainingRunNumber})));
}

void TrainingCamp::trainingRunNumber(int runs)
{
    trainingAmount = runs;
    // All runs are paid in advance, three of them at 3 * 500 = 1500 EUR. A lost run is neither
    // repeated nor refunded.
    trainingCost = runs * pricePerRun;
    if (!page.genuggeld(trainingCost))
        return;
    payMoney(trainingCost);
    trainingRunStart();
}

// Entered once after payment and again after each result. The runs left are tested first and
// counted down before the maze starts: with 2 bought, the count goes from 2 to 1 to 0 over two
// runs, and the third entry goes back to the city.
void TrainingCamp::trainingRunStart()
{
    page.clearScreen();
    if (trainingAmount == 0)
        return page.backToCity();

    --trainingAmount;
    const TargetCallback start{this, &TrainingCamp::trainingRunStartMaze};
    switch (trainingKind) {
    case Creep:
        page.say(40, {{"Beim Training musst du versuchen, dich an vier Gangstern,",
                       "At the training you must try to creep past four gangsters"},
                      {"die sich als Wachleute verkleidet haben, vorbeizuschleichen.",
                       "who have disguised themselves as security men."}});
        return page.offerContinue(90, start);
    case Follow:
        page.say(40, {{"Beim Training musst du versuchen, einen weglaufenden",
                       "At the training you must try to capture a boy running"},
                      {"Jungen einzufangen, der dir einen Koffer gestohlen hat.",
                       "away who has stolen a suitcase from you."}});
        return page.offerContinue(90, start);
    default:
        page.say(40, {{"Beim Training wirst du von vier Gangstern, die sich",
                       "At the training you are followed by four gangsters"},
                      {"als Polizisten verkleidet haben, verfolgt. Du musst",
                       "who have disguised themselves as policemen. You"},
                      {"versuchen, 20 Sekunden durchzuhalten.", "must try to stand 20 seconds."}});
        return page.offerContinue(110, start);
    }
}

void TrainingCamp::trainingRunStartMaze()
{
    // Chosen by the same cases as the texts in trainingRunStart, with RunAway as the remainder. A
    // new kind of run needs a branch in both places, and in praiseRun and faultRun as well.
    const MazeType type = trainingKind == Creep ? MAZE_SCHLEICHEN : trainingKind == Follow ? MAZE_FANGEN : MAZE_FLUCHT;
    page.maze(type, {this, &TrainingCamp::trainingRunResult});
}

void TrainingCamp::trainingRunResult()
{
    page.clearScreen();
    if (maze_success)
        praiseRun();
    else
        faultRun();
    // The button goes below the text. Praise takes two lines for each kind of run, and so does the
    // fault for Follow, hence 90; the other two faults have three lines and need 110. A change in
    // the length of those texts has to be followed here.
    page.offerContinue(maze_success || trainingKind == Follow ? 90 : 110, {this, &TrainingCamp::trainingRunStart});
}

void TrainingCamp::praiseRun()
{
    if (trainingKind == Creep) {
        page.say(
            40, {{"Das Training zeigt schon Fortschritte. Dieses", "The trainig already shows progress. This time you"},
                 {"Mal konntest du dich unbemerkt vorbeischleichen.", "had no problem in creeping past the men."}});
    } else if (trainingKind == Follow) {
        page.say(40,
                 {{"Das Training zeigt schon Fortschritte. Dieses", "The training already shows progress. You were"},
                  {"Mal konntest du den Jungen problemlos einfangen.", "able to capture the boy easily this time."}});
    } else {
        page.say(40,
                 {{"Das Training zeigt schon Fortschritte. Dieses", "The training already shows progress. You were"},
                  {"Mal konntest du den Polizisten problemlos entwischen.",
                   "able to slip away from the policemen easily this time."}});
    }
}

void TrainingCamp::faultRun()
{
    if (trainingKind == Creep) {
        page.say(40, {{"Die Wachleute haben dich bemerkt. Im", "The security men have seen you. In case of emergency"},
                      {"Ernstfall hätte das böse ausgehen können.", "this could have gone out badly."},
                      {"Du solltest noch ein paar Übungsstunden nehmen.", "You should take a few more lessons."}});
    } else if (trainingKind == Follow) {
        page.say(40, {{"Der Junge war zu schnell für dich. Du solltest noch",
                       "The boy was too fast for you. You should take a few"},
                      {"ein paar Übungsstunden nehmen.", "more lessons."}});
    } else {
        page.say(40, {{"Die Polizisten waren zu schnell für dich. Im", "The cops were too fast for you. In case of"},
                      {"Ernstfall hätte das böse ausgehen können.", "emergency this could have gone out badly."},
                      {"Du solltest noch ein paar Übungsstunden nehmen.", "You should practise a few times more."}});
    }
}

} // namespace korvash
