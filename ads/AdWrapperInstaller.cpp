/*
 * Registers the ad signal and the three wrappers with the container, each wrapper under its
 * interfaces.
 */
#include "ads/AdWrapperInstaller.h"

#include "ads/BannerWrapper.h"
#include "ads/InterstitialWrapper.h"
#include "ads/RewardVideoWrapper.h"
#include "ads/SignalAd.h"

namespace Ads {

void AdWrapperInstaller::InstallBindings() {
    auto& container = Container();
    // The wrappers fire this signal, so it is declared before they are bound.
    container.Bus().DeclareSignal<SignalAd>();
    container.BindInterfacesTo<InterstitialWrapper>().AsSingle();
    container.BindInterfacesTo<RewardVideoWrapper>().AsSingle();
    container.BindInterfacesTo<BannerWrapper>().AsSingle();
}

}  // namespace Ads
