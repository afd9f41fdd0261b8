// What the maze tests share: small levels drawn as text, and a player who taps three times a second.
#pragma once

#include "encounters/maze_scene.h"
#include "support/game_test.h"

#include <map>

namespace korvash {

/// The top left corner of a level that is otherwise solid wall, with a minute to play and 500 EUR for a box.
/// Besides the characters of the level sources: P is the player, b the boy, a a pursuer, and g a guard on path 1.
/// Whoever is not drawn stands walled in at the bottom.
inline MazeLevel sketch(std::initializer_list<std::string_view> rows)
{
    using enum MazeCode;
    const std::map<char, MazeCode> legend{
        {'#', Wall},  {' ', Floor}, {'.', Spot},  {'$', Box},       {'*', BoxOnSpot}, {'E', Exit},    {'=', Track},
        {'P', Floor}, {'b', Floor}, {'a', Floor}, {'1', FirstPath}, {'g', FirstPath}, {'4', LastPath}};

    MazeLevel level{.boy = {{1, 20}, Down}, .timeLimit = 60, .payment = 500};
    level.opponents.fill({{1, 20}, Right});
    for (const Cell place : MazeGrid::places()) {
        const std::string_view row = place.row <= std::ssize(rows) ? rows.begin()[place.row - 1] : "";
        const char drawn = place.column <= std::ssize(row) ? row[place.column - 1] : '#';
        level.cells.set(place, legend.at(drawn));
        if (drawn == 'P')
            level.player = place;
        else if (drawn == 'b')
            level.boy.place = place;
        else if (drawn == 'a' || drawn == 'g')
            level.opponents[0].place = place;
    }
    return level;
}

class MazeTest : public GameTest {
protected:
    MazeTest() { machine.rollsDrawn = 0; }

    void start(MazeType type, const MazeLevel& level)
    {
        reports = 0;
        push(createScene<MazeScene>(type, level, [this] { ++reports; }));
        arrows.clear();
        for (MenuItem* button : buttons())
            arrows.push_back(button->shared_from_this());
    }

    /// The arrows go when the maze is decided or the train sets off.
    bool takesInput() const { return arrows.front()->isWithin(*director().runningScene()); }

    /// U, D, L or R taps an arrow and a dot waits; each takes a third of a second. Stops when the arrows are gone.
    void play(std::string_view moves)
    {
        for (const char move : moves) {
            if (!takesInput())
                return;
            if (move == '.')
                frame();
            else
                tap(*arrows.at(std::string_view("UDLR").find(move)));
            wait(19.0 / 60); // with the tap's own frame, twenty of them
        }
    }

    /// Waits for the maze to report, once, and to close. True if it went well.
    bool outcome()
    {
        waitUntil([this] { return hasLeft(); });
        EXPECT_EQ(reports, 1);
        return maze_success;
    }

    static std::vector<Sprite*> spritesOf(MazePicture picture)
    {
        auto sprites = findAll<Sprite>();
        const Rect frame = director().atlas().frame(frameOf(picture));
        std::erase_if(sprites, [&](Sprite* sprite) { return sprite->source() != frame; });
        return sprites;
    }

    int reports = 0;

private:
    std::vector<std::shared_ptr<Node>> arrows; ///< up, down, left, right
};

} // namespace korvash
