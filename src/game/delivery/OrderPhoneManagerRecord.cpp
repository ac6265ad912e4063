// Every accepted order is a run of a level. A run that fails or is cut short makes the next one a restart.

#include "game/delivery/OrderPhoneManager.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Preferences.h"

namespace courier {

int OrderPhoneManager::GetOrderLevelNo() {
    return Prefs().GetInt(PREF_ORDER_LEVEL_NO, 1);
}

// The level of the run under way. The fallback applies only when the key is absent, not to the 0
// that a completed run writes, but accepting an order stores a new level before a trip can end.
int OrderPhoneManager::GetProgressLevelNo() {
    return Prefs().GetInt(PREF_ORDER_PROGRESS_LEVEL, GetOrderLevelNo());
}

bool OrderPhoneManager::IsFlagSet(const char* key) {
    return Prefs().GetInt(key) == 1;
}

// Uses up the pending restart and keeps the fact in PREF_ORDER_WAS_RESTART_RUN for the end of the
// run. If level 3 fails, the next accept logs "Restart" for 3. Delivering that order logs
// "RestartCompleted" for 3 and moves on to level 4.
void OrderPhoneManager::MarkOrderRunStarted(int levelNo, bool isRestart) {
    Preferences& prefs = Prefs();
    prefs.SetInt(PREF_ORDER_IN_PROGRESS, 1);
    prefs.SetInt(PREF_ORDER_PROGRESS_LEVEL, levelNo);
    prefs.SetInt(PREF_ORDER_RESTART_PENDING, 0);
    prefs.SetInt(PREF_ORDER_WAS_RESTART_RUN, isRestart ? 1 : 0);
    prefs.Save();

    if (isRestart) {
        AnalyticsManager::LogLevelActionEvent(levelNo, "Restart");
    } else {
        AnalyticsManager::LogLevelStartEvent(levelNo);
    }
}

// Leaves PREF_ORDER_LEVEL_NO alone, so the next order repeats the same level.
void OrderPhoneManager::MarkOrderRunFailed(int levelNo) {
    AnalyticsManager::LogLevelActionEvent(levelNo, "Fail");

    Preferences& prefs = Prefs();
    prefs.SetInt(PREF_ORDER_IN_PROGRESS, 0);
    prefs.SetInt(PREF_ORDER_RESTART_PENDING, 1);
    prefs.SetInt(PREF_ORDER_PROGRESS_LEVEL, levelNo);
    prefs.SetInt(PREF_ORDER_WAS_RESTART_RUN, 0);
    prefs.Save();
}

void OrderPhoneManager::MarkOrderRunCompleted(int levelNo, bool wasRestart) {
    if (wasRestart) {
        AnalyticsManager::LogLevelActionEvent(levelNo, "RestartCompleted");
    } else {
        AnalyticsManager::LogLevelCompleteEvent(levelNo);
    }

    Preferences& prefs = Prefs();
    // Saturating, so the highest possible level stays put instead of overflowing.
    prefs.SetInt(PREF_ORDER_LEVEL_NO, SaturatingAdd(levelNo, 1));
    prefs.SetInt(PREF_ORDER_IN_PROGRESS, 0);
    prefs.SetInt(PREF_ORDER_RESTART_PENDING, 0);
    prefs.SetInt(PREF_ORDER_WAS_RESTART_RUN, 0);
    prefs.SetInt(PREF_ORDER_PROGRESS_LEVEL, 0);
    prefs.Save();
}

// Clearing the in-progress flag makes a second call harmless, as when the game goes to the
// background and then quits. The progress level is kept, so a player who comes back can still
// finish the trip under the right number, and completing it clears the pending restart.
void OrderPhoneManager::MarkOrderRunInterrupted() {
    if (!IsDeliveringNow() || !IsFlagSet(PREF_ORDER_IN_PROGRESS)) return;

    Preferences& prefs = Prefs();
    prefs.SetInt(PREF_ORDER_RESTART_PENDING, 1);
    prefs.SetInt(PREF_ORDER_IN_PROGRESS, 0);
    prefs.SetInt(PREF_ORDER_WAS_RESTART_RUN, 0);
    prefs.Save();
}

void OrderPhoneManager::OnBackground(bool inBackground) {
    // A phone may end the game there without another word. If the player does come back, the trip simply goes on.
    if (inBackground) MarkOrderRunInterrupted();
}

void OrderPhoneManager::OnQuit() {
    MarkOrderRunInterrupted();
}

}  // namespace courier
