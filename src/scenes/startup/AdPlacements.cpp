#include "scenes/startup/AdPlacements.h"

#include "engine/core/World.h"
#include "game/ads/BigBannerForPanel.h"
#include "game/ads/GoogleMobileAdsController.h"
#include "platform/DataValue.h"
#include "platform/Installation.h"
#include "platform/ads/AdProvider.h"
#include "platform/services/HttpTransfer.h"
#include "scenes/startup/AdLayer.h"
#include "scenes/ui/Widgets.h"

namespace courier {
namespace {

std::string ReadLink(const DataValue& value) {
    const std::string link = value.AsString();
    return link.empty() || link.find(':') != link.npos ? link : FileUrl(DataFile(link));
}

}  // namespace

void AddPanelBanner(Node& panel) {
    panel.Add<BigBannerForPanel>();
}

// The title screen's consent components end with it, so the scene gets its own. They also start the provider if the
// player had not yet answered when the title screen ended.
void WirePrivacyOptions(Button& button) {
    World& world = button.GetWorld();
    if (!world.Find<AdProvider>()) {
        button.interactable = false;
        return;
    }
    button.clicked.Add(AddConsent(world.CreateNode("Consent"), &button),
                       &GoogleMobileAdsController::OpenPrivacyOptions);
}

Links LoadLinks() {
    const DataValue links = DataValue::Load(DataFile("links.json"));
    return {ReadLink(links["privacyPage"]), ReadLink(links["store"])};
}

}  // namespace courier
