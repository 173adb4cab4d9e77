/*
 * Looks the attribution source up once and stores a getter that asks it for the id at each call.
 */
#include "ads/appodeal/AppodealInitializer.h"

namespace Ads::Appodeal {

void AppodealInitializer::Initialize() {
    std::shared_ptr<IAttributionIdSource> source = _container->TryResolve<IAttributionIdSource>();
    _settings->AppsFlyerIdFunc = [source] { return source ? source->GetAppsFlyerId() : std::string(); };
}

}  // namespace Ads::Appodeal
