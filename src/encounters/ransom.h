// Asking a ransom for a kidnapped child or state visitor.
#pragma once

namespace korvash {

class HouseScene;

enum class Hostage { Child, StateVisitor };

/// The current gang's hotel room is taken up by a hostage of either kind.
bool holdsHostage();

/// On new pages: the drop place, a sum from 1 to `maximum`, and the letter, which ends the visit. The gang's record
/// gets place and sum together with the letter; for a state visitor that also completes the achievement.
void demandRansom(HouseScene& page, Hostage hostage, int maximum);

} // namespace korvash
