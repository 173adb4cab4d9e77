#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdPlace.h"
#include "ads/EAdState.h"
#include "ads/EAdType.h"
#include "ads/ESdkType.h"
#include "ads/IAdResponse.h"
#include "engine/di/ISignalAnalytic.h"
#include "engine/di/SignalTypeInfo.h"

namespace Ads {

// A wrapper's announcement of an ad state, which analytics sends as the event "ad". Unset
// optionals are left out of the event: Duration when no request or show time is known, Error and
// NetworkOrHttpError except for Fail and FailToPlay.
struct SignalAd : Engine::Di::ISignalAnalytic {
    std::optional<Ads::AdPlace> AdPlace;
    EAdType AdType = EAdType::Banner;
    EAdState State = EAdState::None;
    ESdkType SdkType = ESdkType::Emulator;
    std::shared_ptr<IAdResponse> AdResponse;
    std::optional<double> Duration;  // seconds
    std::optional<std::string> Error;
    std::optional<bool> NetworkOrHttpError;

    // The fields in declaration order, for the signal-to-event pipeline. A place and a response
    // have no fields of their own, so they add no parameters.
    static void DescribeFields(Engine::Di::FieldList<SignalAd>& fields) {
        fields.Add("AdPlace", &SignalAd::AdPlace)
            .Add("AdType", &SignalAd::AdType)
            .Add("State", &SignalAd::State)
            .Add("SdkType", &SignalAd::SdkType)
            .Add("AdResponse", &SignalAd::AdResponse)
            .Add("Duration", &SignalAd::Duration)
            .Add("Error", &SignalAd::Error)
            .Add("NetworkOrHttpError", &SignalAd::NetworkOrHttpError);
    }
};

}  // namespace Ads
