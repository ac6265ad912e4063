#pragma once

#include "engine/core/Component.h"

namespace courier {

/// The older way to start the service, together with FirebaseRemoteConfigManager. No scene uses it.
class FirebaseInitializer : public Component {
public:
    static inline Ref<FirebaseInitializer> instance;

    bool initilized = false;

    static bool IsInitialized();
    void InitializeFirebase();

private:
    void OnCreate() override;
    void OnDependenciesChecked(const std::string& status);
};

}  // namespace courier
