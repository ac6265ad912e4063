#pragma once

#include "game/ads/BannerFormat.h"

namespace courier::Quorvantel::AdMob {

/// The banner that the pause panels carry.
class RectangleBannerAd : public BannerFormat {
public:
    RectangleBannerAd() : BannerFormat("Rectangle Banner") {}
};

}  // namespace courier::Quorvantel::AdMob
