#pragma once

#include <array>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace courier {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

inline const char* ConsentStatusName(ConsentStatus status) {
    return std::array{"Unknown", "NotRequired", "Required", "Obtained"}.at(size_t(status));
}

/// Where a consent platform stores the player's answer: 1 where the GDPR applies, and a '0' or '1' for each purpose.
inline constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
inline constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";

struct ConsentRequest {
    /// Has the test devices treated as if they were in the European Economic Area.
    struct DebugInEurope {
        std::vector<std::string> testDeviceIds;
    };

    bool underAge = false;
    std::optional<DebugInEurope> debug;
};

/// Asks the player what ads may know of them, and remembers. Its answers arrive later, on the main thread.
class ConsentPlatform {
public:
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool ArePrivacyOptionsRequired() const = 0;
    /// A missing value reads as empty, or 0.
    virtual std::string StoredText(const std::string& key) const = 0;
    virtual int StoredInt(const std::string& key) const = 0;

    virtual void Update(const ConsentRequest& request, AdCompletion done) = 0;
    virtual void ShowFormIfRequired(AdCompletion done) = 0;
    virtual void ShowPrivacyOptions(AdCompletion done) = 0;
    virtual void Reset() = 0;

protected:
    ~ConsentPlatform() = default;
};

}  // namespace courier
