// The teams that the computer plays in battle, and the jobs on offer in the pubs. Rows count from 1.
#pragma once

#include "core/game.h"

#include <array>
#include <string>

namespace korvash {

/// The stories name a gang's second member as its boss.
inline constexpr int bossMember = 2;

// Rows of wagenbesitzer, hotelgegner, villagegner and spielplatzgegner.
inline constexpr int dealerTeam = 1;
inline constexpr int firstRivalGang = 2;
inline constexpr int rivalGangCount = 6;
namespace AtHotel {
enum : int { Porter = 1, Toughs };
}
namespace AtVilla {
enum : int { Family = 1, Gardener, Security };
}
namespace AtPlayground {
enum : int { Children = 1, Father, Grandmas };
}

inline gegnertyp polizei;                         ///< police squad; each arrest sets its size, weapons and figures
inline std::array<gegnertyp, 8> wagenbesitzer;    ///< the car dealer, then six rival gangs
inline std::array<gegnertyp, 3> hotelgegner;      ///< porter, toughs
inline std::array<gegnertyp, 4> spielplatzgegner; ///< at the playground: children, father, grandmas
inline std::array<gegnertyp, 4> villagegner;      ///< family, gardener, security service
inline gegnertyp flugplatzgegner;                 ///< airport security
inline gegnertyp rathausgegner;                   ///< the town hall's cashier
inline gegnertyp waechter;                        ///< the prison guard
inline gegnertyp bankwaechter;                    ///< guards without weapons: whoever calls them out arms the copy
inline gegnertyp schuldner;                       ///< a debtor
inline gegnertyp jack;                            ///< the gang that protects the supermarkets

/// A job.
struct auftragtyp {
    std::array<std::string, 3> text; ///< its description, in lines 0 to 2
    bool legal = false;              ///< honest work, as against a contract killing
    gegnertyp gegner;                ///< a contract's victims
    int lohn = 0;                    ///< pay: per month of honest work, once for a contract
};

inline constexpr int jobCount = 9;
inline std::array<auftragtyp, jobCount + 1> auftrag;

void update_gegner();
void update_auftrag();

} // namespace korvash
