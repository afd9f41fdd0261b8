/*
 * Drives scenes, actions, touches, text input and drawing one frame at a time against a machine
 * whose clock the test controls. Callbacks made by note add their names to events, so a comparison
 * with the whole list shows order, repetition and whatever should not have happened. Scene changes
 * and captures asked for during a frame take effect later, which is why many checks come in pairs,
 * before and after a further frame or wait.
 */
#include "engine/files.h"
#include "engine/text_field.h"
#include "platform/pictures.h"
#include "support/game_test.h"
#include "ui/panel.h"

namespace korvash {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the callback on every entry, also when the scene comes back after a pop. The callback may
// itself change the scene.
class WatchedScene : public Scene {
public:
    explicit WatchedScene(std::function<void()> entered) : entered(std::move(entered)) {}
    void onEnter() override { entered(); }

private:
    std::function<void()> entered;
};

// Adds up the time it is given, so a total that stands still means that the node was not updated.
// It gets no time until scheduleUpdate is called on it.
class Ticker : public Node {
public:
    float total = 0;

private:
    void update(float seconds) override { total += seconds; }
};

class Engine : public GameTest {
protected:
    std::function<void()> note(const char* event)
    {
        // Keeps the pointer and not a copy of the text, so event must outlive the callback, as a
        // string literal does.
        return [this, event] { events.emplace_back(event); };
    }

    /// Covers the screen from (0, 0) to (100, 100).
    static std::shared_ptr<MenuItem> button(TargetCallback onTap, std::uint8_t opacity = 255)
    {
        return create<MenuItem>(createPanel({{}, {100, 100}}, colors::white, opacity), nullptr, std::move(onTap));
    }

    static constexpr Vec2 onButton{50, 50};
    // Bound when the fixture is built, so it goes on meaning the bottom scene while others lie on
    // top.
    Scene& scene = *director().runningScene();
    std::vector<std::string> events;
};

// The pop is merely noted until the next frame, so top is still running when the second tap comes,
// and that tap must not pay again. The timer has not fired in the one frame before the taps and
// must not fire once the pop has been asked for.
TEST_F(Engine, AfterASceneChangeIsAskedForNothingElseHappensInThatFrame)
{
    const auto top = create<Scene>();
    top->add(button([&] {
        note("paid")();
        director().popScene();
    }));
    push(top);
    top->run(after(0, note("timer")));
    frame();

    for (int taps = 0; taps < 2; ++taps) {
        director().touchBegan(onButton);
        director().touchEnded(onButton);
    }
    EXPECT_EQ(director().runningScene(), top.get());
    wait(1);
    EXPECT_EQ(director().runningScene(), &scene);
    EXPECT_THAT(events, ElementsAre("paid"));
}

// The scene that replaces itself sits on top of "below". Its replacement must not uncover "below"
// for a moment, so "below" is entered a second time only after the last pop. The timer of the
// replaced scene is dropped with it.
TEST_F(Engine, ReplacingWorksFromOnEnterAndDoesNotEnterTheSceneBelow)
{
    push(create<WatchedScene>(note("below")));
    const auto last = create<WatchedScene>(note("last"));
    const auto passing = create<WatchedScene>([&] { director().replaceScene(last); });
    passing->run(after(0, note("replaced")));
    push(passing);
    wait(1);
    EXPECT_EQ(director().runningScene(), last.get());

    director().popScene();
    frame();
    EXPECT_THAT(events, ElementsAre("below", "last", "below"));
}

TEST_F(Engine, ACoveredSceneWaitsAndGoesOnAfterThePop)
{
    const auto ticker = scene.add(create<Ticker>());
    ticker->scheduleUpdate();
    scene.add(button(note("tap")));
    // The push comes from inside a sequence, whose next step must wait until the scene is
    // uncovered.
    scene.run(sequence({call([] { director().pushScene(create<Scene>()); }), call(note("rest of the sequence"))}));
    wait(0.1);

    scene.run(after(0.5f, note("started while covered")));
    const float before = ticker->total;
    tapAt(onButton);
    wait(5);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(ticker->total, before);

    // The timer of 0.5 s has used up nothing of the 5 s spent covered. After 0.4 s only the
    // sequence has gone on; at 0.6 s the timer has fired as well.
    director().popScene();
    wait(0.4);
    EXPECT_THAT(events, ElementsAre("rest of the sequence"));
    wait(0.2);
    EXPECT_EQ(events.size(), 2);
    EXPECT_GT(ticker->total, before);
}

TEST_F(Engine, RemovingANodeStopsItAndItsChildrenButKeepsItUntilTheFrameEnds)
{
    // A raw pointer, so that the scene tree remains the owner and watched can expire.
    Node* page = scene.add(create<Layer>()).get();
    const std::weak_ptr<Node> watched = page->weak_from_this();
    page->add(create<Node>())->run(after(1, note("child")));
    // Runs inside an action of the very node that it removes, so the node has to live on until the
    // frame is over. The second removal must do nothing. The child's timer is due at the same
    // second and must stay silent, as must the rest of the sequence.
    const auto removeTwice = [&] {
        page->removeFromParent();
        page->removeFromParent();
        EXPECT_FALSE(watched.expired());
        note("removed")();
    };
    page->run(sequence({delay(1), call(removeTwice), call(note("rest"))}));
    wait(2);
    EXPECT_THAT(events, ElementsAre("removed"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Engine, TimersRunSideBySideAndNeverInline)
{
    scene.run(after(0.3f, note("slow")));
    scene.run(after(0.2f, note("stopped")), 7);
    // A timer started by another timer has to wait for a later frame even with a delay of 0; here
    // it shows up in the third.
    scene.run(after(0, [&] { scene.run(after(0, note("second frame"))); }));
    scene.stopAction(7);
    frame();
    frame();
    EXPECT_THAT(events, IsEmpty());
    frame();
    EXPECT_THAT(events, ElementsAre("second frame"));
    wait(0.3);
    EXPECT_THAT(events, ElementsAre("second frame", "slow"));
}

// Ten seconds in the background add nothing at all, and ten seconds lost between two frames in the
// foreground count as a step of 0.1 s at most.
TEST_F(Engine, NeitherAHiccupNorTheBackgroundMakesTimeJump)
{
    const auto ticker = scene.add(create<Ticker>());
    ticker->scheduleUpdate();
    application.enterBackground();
    wait(10);
    application.enterForeground();
    frame();
    EXPECT_EQ(ticker->total, 0);

    machine.clock += 10;
    frame();
    EXPECT_THAT(ticker->total, testing::AllOf(testing::Gt(0), testing::Le(0.1)));
}

TEST_F(Engine, OnlyFramesInWhichSomethingMovesTellTheScreensRate)
{
    const auto frames = [&](double seconds) {
        for (int frame = 0; frame < 100; ++frame) {
            machine.clock += seconds;
            director().advance();
        }
    };
    frames(0.25); // a page at rest, looked at now and then
    frames(5);    // and woken by nothing else
    EXPECT_DOUBLE_EQ(director().steadyFrameInterval(), 1.0 / 60);

    // From here on something moves, so the hundred frames at 50 a second count, unlike the slow
    // ones before.
    scene.add(create<Ticker>())->scheduleUpdate();
    frames(1.0 / 50);
    EXPECT_DOUBLE_EQ(director().steadyFrameInterval(), 1.0 / 50);
}

TEST_F(Engine, ActionsArriveExactlyAndLoopsKeepTime)
{
    const auto sprite = scene.add(Sprite::fromFrame("symbol1.png"));
    sprite->rotation = 350;
    sprite->run(sequence({moveTo(1, {100, 0}, Ease::Sine), moveBy(1, {0, 50}), hide()}));
    sprite->run(rotateTo(1, 30));
    sprite->run(fadeOut(1));
    sprite->run(repeatForever(animate({{"symbol2.png", 0.125f}, {"symbol3.png", 0.375f}})));
    frame();

    // A quarter of the way, the sine ease gives (1 - cos 45°) / 2 = 0.146 of 100. The rotation
    // goes 40 degrees forward from 350 to 30, so it has reached 360, which is 0. The opacity is
    // 255 * 0.75, cut to 191.
    wait(0.25);
    EXPECT_NEAR(sprite->position.x, 14.6, 0.1);
    EXPECT_NEAR(sprite->rotation, 0, 0.1) << "the short way round";
    EXPECT_EQ(sprite->opacity, 191);
    // In all 100.05 s have passed. A round of the animation takes 0.5 s, so 0.05 s of the current
    // round are gone and the first picture, which lasts 0.125 s, is showing. An error piling up
    // over 200 rounds would show another picture.
    wait(99.8);
    EXPECT_EQ(sprite->position, Vec2(100, 50));
    EXPECT_FALSE(sprite->visible);
    EXPECT_EQ(sprite->source(), director().atlas().frame("symbol2.png"));
}

// All four items lie on the same spot, and each step takes the current winner out in a different
// way: disabled, hidden with its parent, removed. The higher order wins first, then the one added
// later. Opacity 0 does not keep an item from being tapped.
TEST_F(Engine, TheTopmostEnabledVisibleItemTakesATouch)
{
    const auto highest = scene.add(button(note("highest")), 1);
    scene.add(button(note("behind")), -1);
    const auto earlier = scene.add(button(note("earlier, transparent"), 0));
    const auto menu = scene.add(create<Menu>());
    menu->add(button(note("later, outside its menu")));

    tapAt(onButton);
    highest->enabled = false;
    tapAt(onButton);
    menu->visible = false;
    tapAt(onButton);
    earlier->removeFromParent();
    tapAt(onButton);
    EXPECT_THAT(events, ElementsAre("highest", "later, outside its menu", "earlier, transparent", "behind"));
}

TEST_F(Engine, AnItemFiresOnlyIfTheFingerIsLiftedOnItAndItIsStillThere)
{
    const auto first = scene.add(button(note("first")));
    scene.add(button(note("second")))->position = {250, 50};

    // While the first finger is down, a second one on another item is ignored. Moving off the item
    // and back before lifting still fires, which gives the single "first". An item removed under
    // the finger does not fire.
    director().touchBegan(onButton);
    director().touchBegan({250, 50});
    director().touchEnded({250, 50});
    director().touchBegan(onButton);
    director().touchMoved({500, 500});
    director().touchEnded(onButton);
    director().touchBegan(onButton);
    first->removeFromParent();
    frame();
    director().touchEnded(onButton);
    EXPECT_THAT(events, ElementsAre("first"));
}

// The shared edge is computed in two ways, as origin plus size and as the next column's origin,
// and rounding can make them differ. Such a difference must not count as an overlap, while a real
// one of 0.1 must.
TEST_F(Engine, BoxesThatShareAnEdgeDoNotIntersect)
{
    for (const float cell : {50.0f, 84.375f, 28.75f * 1.6875f, 67.5f * 2.2515625f}) {
        for (int column = 0; column < 27; ++column) {
            const Rect left{{168.3f + cell * column, 0}, {cell, cell}};
            const Rect right{{168.3f + cell * (column + 1), 0}, {cell, cell}};
            EXPECT_FALSE(left.intersects(right) || right.intersects(left)) << cell << " " << column;
            EXPECT_TRUE(left.intersects({right.origin() - Vec2{0.1, 0}, right.size()}));
        }
    }
}

TEST_F(Engine, ATextFieldTakesWholeCharactersAndFallsSilentWhenRemoved)
{
    struct : TextFieldDelegate {
        int closed = 0;
        void onTextFieldDetachWithIME(TextField&) override { ++closed; }
    } listener;
    const auto field = scene.add(create<TextField>("Name", Size{200, 30}, Font{"Arial.ttf", 20}));
    field->delegate = &listener;
    field->attachWithIME();

    // The euro sign takes three bytes in UTF-8, and deleting once must remove all of them.
    type("Jö€");
    field->deleteBackward();
    EXPECT_EQ(field->text(), "Jö");
    EXPECT_TRUE(machine.keyboardShown);
    type(std::string(60, 'W'));
    EXPECT_LE(findAll<Label>(*field).front()->size.width, 200);
    pressEnter();
    EXPECT_FALSE(machine.keyboardShown);

    field->attachWithIME();
    field->removeFromParent();
    frame();
    EXPECT_EQ(director().keyboardTarget(), nullptr);
    // The one call comes from Enter; removing the field gives up the keyboard without telling the
    // delegate.
    EXPECT_EQ(listener.closed, 1);
}

TEST_F(Engine, OnlyWhatIsOnScreenIsDrawnAndOnlyWhenItChanges)
{
    const auto sprite = scene.add(Sprite::fromFrame("symbol1.png"));
    const auto label = scene.add(create<Label>("Two\nlines", Font{"Arial.ttf", 20}));
    scene.add(Sprite::fromFrame("symbol2.png"))->position = {-16, 100};
    label->position = {100, 100};
    sprite->rotation = 90;

    DrawList list;
    list.reset(machine.screen.size);
    scene.render(list, {});
    // One quad for the first sprite and one for each line of the label; the sprite left of the
    // screen adds none. The lines share a centre, as the label centres them.
    ASSERT_EQ(list.quads().size(), 3);
    EXPECT_NEAR(list.quads()[0].angle, 90, 0.01);
    EXPECT_NEAR(list.quads()[1].target.centre().x, list.quads()[2].target.centre().x, 0.01);

    const auto framesShownAfter = [this] {
        frame();
        director().draw();
        return machine.framesPresented;
    };
    EXPECT_EQ(framesShownAfter(), 1);
    EXPECT_EQ(framesShownAfter(), 1);
    EXPECT_TRUE(director().isIdle());
    // The same letters in another order, so the content and not just the length has to count as a
    // change.
    label->setText("owT\nlines");
    EXPECT_EQ(framesShownAfter(), 2);
}

TEST_F(Engine, ACaptureIsWrittenLaterAndSurvivesAnEndlessText)
{
    // Ends in bytes that are not valid UTF-8, which the label has to put up with as well.
    scene.add(create<Label>(std::string(20'000, 'W') + "\xff\xc3", Font{"Arial.ttf", 20}));
    std::vector<bool> results;
    for (const char* file : {"shot.png", "no such folder/shot.png"})
        director().captureScreen(writablePath(file), [&](bool success, const auto&) { results.push_back(success); });
    EXPECT_THAT(results, IsEmpty());
    frame();
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_EQ(measurePicture(writablePath("shot.png")), machine.screen.size);
}

TEST_F(Engine, AMissingAssetIsNamed)
{
    const auto names = [](const char* name) { return testing::ThrowsMessage<AssetError>(HasSubstr(name)); };
    EXPECT_THAT([] { Sprite::fromFrame("nothing.png"); }, names("nothing.png"));
    EXPECT_THAT([] { Sprite::fromFile("titel0.png"); }, names("titel0.png"));
    EXPECT_THAT([] { create<Label>("Text", Font{"lost.ttf", 20}); }, names("lost.ttf"));
}

} // namespace
} // namespace korvash
