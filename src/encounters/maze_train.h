// The mail train, which runs from right to left and is braked by every box that it smashes.
#pragma once

#include "encounters/maze_board.h"

namespace korvash {

/// The node is the whole locomotive, wherever it is. Its picture shows only the part that is over the track.
class MailTrain : public Node {
public:
    enum class State { Running, Stopped, Through };

    MailTrain(const MazeTrack& way, std::vector<std::shared_ptr<Sprite>> boxes);

    /// Sets off from just beyond the track's right end.
    void init();
    /// For every frame: brings the picture up to date and smashes the boxes that the train has reached.
    State advance();

private:
    bool isThrough() const { return position.x + size.width <= track.trackLeft; }
    void updateTrainSpeed();
    void showPartOverTrack();
    void smash(Sprite& box);

    MazeTrack track;
    std::vector<std::shared_ptr<Sprite>> trainBoxes; ///< those that are still whole
    std::shared_ptr<Sprite> locomotive;
    Rect wholeFrame;
    int brake = 0;
    int brakePerBox = 0;
};

} // namespace korvash
