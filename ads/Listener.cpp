/*
 * Sorts one object into the listener slots by asking at run time which interfaces it implements.
 */
#include "ads/Listener.h"

namespace Ads {

std::shared_ptr<Listener> Listener::Create(const std::shared_ptr<IStateListener>& obj) {
    auto listener = std::make_shared<Listener>();
    // A failed cast gives null, which leaves the slot empty: an object with only the open and
    // close interfaces fills two of the nine slots. Each filled slot shares ownership of obj.
    listener->preload_ = std::dynamic_pointer_cast<IAdPreloadListener>(obj);
    listener->fail_ = std::dynamic_pointer_cast<IAdFailListener>(obj);
    listener->failToPlay_ = std::dynamic_pointer_cast<IAdFailToPlayListener>(obj);
    listener->loaded_ = std::dynamic_pointer_cast<IAdLoadedListener>(obj);
    listener->open_ = std::dynamic_pointer_cast<IAdOpenListener>(obj);
    listener->close_ = std::dynamic_pointer_cast<IAdCloseListener>(obj);
    listener->forbidden_ = std::dynamic_pointer_cast<IAdForbiddenListener>(obj);
    listener->complete_ = std::dynamic_pointer_cast<IAdCompleteListener>(obj);
    listener->stateChanged_ = std::dynamic_pointer_cast<IAdStateChangedListener>(obj);
    return listener;
}

}  // namespace Ads
