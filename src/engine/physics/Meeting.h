#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"

namespace courier {

/// A trigger or a body, and a collider that it meets.
struct Meeting {
    Ref<Component> host;
    Ref<Collider> other;

    bool IsLive() const { return host && other && host->IsActiveAndEnabled() && other->IsActiveAndEnabled(); }
    bool IsAmong(const std::vector<Meeting>& meetings) const {
        return std::ranges::any_of(
            meetings, [&](const Meeting& m) { return m.host.Get() == host.Get() && m.other.Get() == other.Get(); });
    }

    /// Tells the listeners on the host's node, for as long as neither side has been switched off.
    template <class Listener>
    void Report(void (Listener::*hook)(Collider&)) const {
        for (size_t i = 0; IsLive() && i < host->GetNode().Components().size(); ++i) {
            if (auto* listener = dynamic_cast<Listener*>(host->GetNode().Components()[i])) (listener->*hook)(*other);
        }
    }
};

/// Reports the meetings that have ended since the step before, and then those that have begun.
template <class Listener>
void ReportChanges(const std::vector<Meeting>& before, const std::vector<Meeting>& now,
                   void (Listener::*ended)(Collider&), void (Listener::*begun)(Collider&)) {
    for (const Meeting& meeting : before) {
        if (!meeting.IsAmong(now)) meeting.Report(ended);
    }
    for (const Meeting& meeting : now) {
        if (!meeting.IsAmong(before)) meeting.Report(begun);
    }
}

}  // namespace courier
