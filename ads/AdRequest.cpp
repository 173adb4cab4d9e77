/*
 * Builds requests for a place, with the text form of Create wrapping its place and passing on to
 * the other.
 */
#include "ads/AdRequest.h"

namespace Ads {

const std::shared_ptr<AdRequest>& AdRequest::Empty() {
    static const std::shared_ptr<AdRequest> empty = std::make_shared<AdRequest>();
    return empty;
}

std::shared_ptr<AdRequest> AdRequest::Create(std::string place, const std::shared_ptr<IStateListener>& obj) {
    return Create(AdPlace(std::move(place)), obj);
}

std::shared_ptr<AdRequest> AdRequest::Create(AdPlace place, const std::shared_ptr<IStateListener>& obj) {
    // A null obj still gives the request a listener, one with every slot empty.
    return std::make_shared<AdRequest>(std::move(place), Listener::Create(obj));
}

}  // namespace Ads
