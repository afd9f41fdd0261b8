// What the player has learnt about the buildings and the choices in them.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace korvash::soak {

/// At first he is drawn to what he has tried least, later more and more to what has brought him points.
class Experience {
public:
    double appealOf(const std::string& choice)
    {
        const Tries& known = tries[choice];
        return (1 + known.rewarded * known.rewarded) / (1 + known.made);
    }

    void choose(const std::string& choice)
    {
        ++tries[choice].made;
        trail.push_back(choice);
    }

    /// Settles the choices since the last time. Losses count too, or he would keep to a crime whose points the court
    /// takes away as fast as they come.
    void conclude(int pointsGained)
    {
        for (const std::string& choice : trail) {
            double& rewarded = tries[choice].rewarded;
            rewarded = std::max(0.0, rewarded + std::min(pointsGained, 1));
        }
        trail.clear();
    }

private:
    struct Tries {
        double made = 0;
        double rewarded = 0;
    };

    std::map<std::string, Tries> tries;
    std::vector<std::string> trail;
};

} // namespace korvash::soak
