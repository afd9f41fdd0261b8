// What the court hands down.
#pragma once

namespace korvash {

/// Gangs of a lower rank are not offered a lawyer.
inline constexpr int rankForLawyer = 4;

/// Months in prison; 0 is an acquittal. A harsh judge adds one.
constexpr int sentenceFor(int rank, int lawyerFee, bool harshJudge)
{
    const int months = rank <= 3 ? 1 : rank <= 6 ? 2 : 3;
    const int remission = lawyerFee >= 6000 ? 2 : lawyerFee >= 2000 ? 1 : 0;
    const int term = months - remission + (harshJudge ? 1 : 0);
    return term > 0 ? term : 0;
}

} // namespace korvash
