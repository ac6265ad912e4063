/*
 * Forwards an event or a screen name to the manager in the name of the connected sender. Each call
 * uses the connection up, so Connect must come before every one of them.
 */
#include "game/services/FirebaseHandler.h"

#include "engine/core/Log.h"
#include "game/services/FirebaseManager.h"

namespace courier::Quorvantel::Firebase {

void FirebaseHandler::LogEvent(const std::string& eventName) {
    const Node* sender = TakeConnection("Logging Firebase Event");
    // The connection is spent even when there is no manager to receive the event.
    if (sender && FirebaseManager::Main) FirebaseManager::Main->LogEvent(eventName, sender);
}

void FirebaseHandler::SetScreen(const std::string& screenName) {
    const Node* sender = TakeConnection("Setting Firebase Screen");
    if (sender && FirebaseManager::Main) FirebaseManager::Main->SetScreen(screenName, sender);
}

Node* FirebaseHandler::TakeConnection(std::string_view doing) {
    if (!_connectedObject) {
        Log::Warning("{} through FirebaseHandler on {} requires a Connection to be Established first", doing,
                     GetNode().name);
    }
    return std::exchange(_connectedObject, nullptr);
}

}  // namespace courier::Quorvantel::Firebase
