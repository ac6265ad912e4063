#pragma once

#include "engine/core/Component.h"

namespace courier::Quorvantel::Firebase {

/// Lets a listener list send an event through the manager: first Connect, then one LogEvent or SetScreen.
class FirebaseHandler : public Component {
public:
    void Connect(Node* sender) { _connectedObject = sender; }
    void LogEvent(const std::string& eventName);
    void SetScreen(const std::string& screenName);

private:
    /// Uses the connection up, or warns that `doing` needs one.
    Node* TakeConnection(std::string_view doing);

    Ref<Node> _connectedObject;
};

}  // namespace courier::Quorvantel::Firebase
