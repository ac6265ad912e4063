/*
 * Looks the manager up on every call instead of keeping it, so reads made before it exists get
 * defaults and later ones get real values with no set-up here.
 */
#include "game/ads/RemoteAdValues.h"

#include "game/services/FirebaseManager.h"

namespace courier::RemoteAdValues {

using Manager = Quorvantel::Firebase::FirebaseManager;

bool Bool(const std::string& key) {
    return Manager::Main && Manager::Main->GetBool(key);
}

int64_t Long(const std::string& key) {
    return Manager::Main ? Manager::Main->GetLong(key) : 0;
}

std::string String(const std::string& key) {
    return Manager::Main ? Manager::Main->GetString(key) : "";
}

bool IsInitialized() {
    return Manager::Main && Manager::Main->Initialized();
}

bool IsLoaded() {
    return Manager::Main && Manager::Main->dataLoaded();
}

}  // namespace courier::RemoteAdValues
