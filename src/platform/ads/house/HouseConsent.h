#pragma once

#include "platform/ads/ConsentPlatform.h"
#include "platform/ads/house/AdHouse.h"

namespace courier {

/// Asks every player, wherever they are, and keeps the answer in the preferences. The form survives scene loads, and
/// whoever asks for it while it is up shares its answer.
class HouseConsent final : public ConsentPlatform, public Object {
public:
    explicit HouseConsent(AdHouse& house) : house_(house) {}

    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    bool ArePrivacyOptionsRequired() const override;
    std::string StoredText(const std::string& key) const override;
    int StoredInt(const std::string& key) const override;

    void Update(const ConsentRequest& request, AdCompletion done) override;
    void ShowFormIfRequired(AdCompletion done) override;
    void ShowPrivacyOptions(AdCompletion done) override;
    void Reset() override;

private:
    void OpenForm(AdCompletion done);
    void DrawForm();
    void Store(bool consents);
    void CloseForm();

    AdHouse& house_;
    ConsentStatus statusWithoutAnswer_ = ConsentStatus::Unknown;
    Ref<Node> form_;
    std::vector<AdCompletion> waiting_;
};

}  // namespace courier
