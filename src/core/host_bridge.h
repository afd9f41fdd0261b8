// What the game asks of its host: sharing, links, the online game service, analytics and the review prompt.
// Nothing is waited for, and whatever the host lacks is left undone.
#pragma once

#include "core/achievement.h"

#include <cstdint>
#include <string>

namespace korvash {

void share(const std::string& text, const std::string& imagePath);
void openURL(const std::string& link);

// Both do nothing unless the player is signed in.
void achievementCompleted(Achievement achievement);
void achievementIncrement(Achievement achievement);

/// What the game service calls it.
const char* achievementId(Achievement achievement);

class NativeUtils {
public:
    static bool isSignedIn();
    static void submitScore(const std::string& leaderboard, std::int64_t score);
    static void unlockAchievement(const std::string& id);
    static void incrementAchievement(const std::string& id, int steps);
    static void showAchievements();
    static void showLeaderboards();
    static void analyticLogStartGame(int players);
    static void analyticLogFinishGame(int players);
    static void requestReview();
};

/// Calls of a static method of one of the host's classes, one form for each signature.
class HostCalls {
public:
    static void jniCommonVoidCall(const char* method, const char* className);
    static void jniCommonVoidCall(const char* method, const char* className, const std::string& text);
    static void jniCommonVoidCall(const char* method, const char* className, const std::string& text, std::int64_t n);
    static void jniCommonVoidCall(const char* method, const char* className, const std::string& text, std::int32_t n);
    static void jniCommonVoidCall(const char* method, const char* className, unsigned n);
    static bool jniCommonBoolCall(const char* method, const char* className);
};

} // namespace korvash
