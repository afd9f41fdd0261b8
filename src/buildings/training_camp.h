// The weapon dealer's training camp: courses that make a gangster better, and practice runs through the mazes.
#pragma once

#include "ui/house_scene.h"

namespace korvash {

class TrainingCamp : public Routine {
public:
    using Routine::Routine;

    /// Starts on a cleared page. Every way on from here ends the visit.
    void showCourses();

private:
    /// In the order of the list.
    enum Course : int { Intelligence = 1, Brutality, StayingPower, Combination, RunAway, Follow, Creep };

    void trainingProperties(int course);
    void trainingPropertiesNumber(int quality);
    void trainingPropertiesYesNo(int answer);
    void trainingPropertiesSelectMember();
    void trainingPropertiesResult();

    void trainingRun(int course);
    void trainingRunNumber(int runs);
    void trainingRunStart();
    void trainingRunStartMaze();
    void trainingRunResult();
    void praiseRun();
    void faultRun();

    int trainingKind = 0;   ///< a Course
    int trainingAmount = 0; ///< the course's quality, or the runs that are left
    int trainingCost = 0;
};

} // namespace korvash
