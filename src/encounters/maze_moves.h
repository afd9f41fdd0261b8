// How everyone gets about in a maze. A figure that has nowhere to go stays where it is.
#pragma once

#include "encounters/maze_level.h"

namespace korvash {

enum class PlayerMove { Blocked, Walked, Pushed };

/// Takes the player one step, and with him the box in his way if he may push and there is room behind it.
PlayerMove stepPlayer(MazeGrid& cells, Cell& player, Direction step, bool mayPush);

/// A pursuer mostly heads for the player, the more surely the higher the gang's rank. He turns back only at a wall.
void auto_bewegung(const MazeGrid& cells, MazeFigure& pursuer, Cell player, int rank);

/// The boy mostly runs away from the player.
void stepBoy(const MazeGrid& cells, MazeFigure& boy, Cell player);

/// The path of the guard with this index, from 0.
MazeCode pathOfGuard(std::size_t index);

/// A guard follows his path and turns back only at its end.
void stepGuard(const MazeGrid& cells, MazeFigure& guard, MazeCode path);

/// The guard sees the player: ahead or to either side, but never behind his back.
bool gesehen(const MazeGrid& cells, const MazeFigure& guard, Cell player);

} // namespace korvash
