#pragma once

#include "game/ads/BannerFormat.h"

namespace courier::Quorvantel::AdMob {

/// The strip banner.
class BannerAd : public BannerFormat {
public:
    BannerAd() : BannerFormat("Banner") {}
};

}  // namespace courier::Quorvantel::AdMob
