/*
 * Holds the callbacks of one request, one slot for each listener interface. Create fills the slots
 * from a single object, and the setters can then replace them one by one. AbstractAdWrapper reads
 * the slots while it handles a state in immediate mode and checks each for null before calling it.
 */
#pragma once

#include <memory>

#include "ads/StateListeners.h"

namespace Ads {

// The listener slots of one request; an empty slot is not called.
class Listener final : public IStateListener {
public:
    // A new listener with obj in every slot whose interface obj implements.
    [[nodiscard]] static std::shared_ptr<Listener> Create(const std::shared_ptr<IStateListener>& obj);

    // Getter and setter share a name and differ by the argument; setting null empties the slot.
    [[nodiscard]] const std::shared_ptr<IAdPreloadListener>& PreloadListener() const noexcept { return preload_; }
    void PreloadListener(std::shared_ptr<IAdPreloadListener> value) { preload_ = std::move(value); }
    // Called once the connection check has answered, not at the moment of the failure; the flag it
    // gets is true for a network or HTTP error.
    [[nodiscard]] const std::shared_ptr<IAdFailListener>& FailListener() const noexcept { return fail_; }
    void FailListener(std::shared_ptr<IAdFailListener> value) { fail_ = std::move(value); }
    [[nodiscard]] const std::shared_ptr<IAdFailToPlayListener>& FailToPlayListener() const noexcept { return failToPlay_; }
    void FailToPlayListener(std::shared_ptr<IAdFailToPlayListener> value) { failToPlay_ = std::move(value); }
    [[nodiscard]] const std::shared_ptr<IAdLoadedListener>& LoadedListener() const noexcept { return loaded_; }
    void LoadedListener(std::shared_ptr<IAdLoadedListener> value) { loaded_ = std::move(value); }
    [[nodiscard]] const std::shared_ptr<IAdOpenListener>& OpenListener() const noexcept { return open_; }
    void OpenListener(std::shared_ptr<IAdOpenListener> value) { open_ = std::move(value); }
    // Not called when Complete was reported since the last Show.
    [[nodiscard]] const std::shared_ptr<IAdCloseListener>& CloseListener() const noexcept { return close_; }
    void CloseListener(std::shared_ptr<IAdCloseListener> value) { close_ = std::move(value); }
    [[nodiscard]] const std::shared_ptr<IAdForbiddenListener>& ForbiddenListener() const noexcept { return forbidden_; }
    void ForbiddenListener(std::shared_ptr<IAdForbiddenListener> value) { forbidden_ = std::move(value); }
    [[nodiscard]] const std::shared_ptr<IAdCompleteListener>& CompleteListener() const noexcept { return complete_; }
    void CompleteListener(std::shared_ptr<IAdCompleteListener> value) { complete_ = std::move(value); }
    // Called after the state's own listener, if there is one. None, Clicked and Expire do not
    // reach it.
    [[nodiscard]] const std::shared_ptr<IAdStateChangedListener>& StateChangedListener() const noexcept { return stateChanged_; }
    void StateChangedListener(std::shared_ptr<IAdStateChangedListener> value) { stateChanged_ = std::move(value); }

private:
    // The slots own their objects, so a listener object that itself holds the request strongly
    // would keep both alive.
    std::shared_ptr<IAdPreloadListener> preload_;
    std::shared_ptr<IAdFailListener> fail_;
    std::shared_ptr<IAdFailToPlayListener> failToPlay_;
    std::shared_ptr<IAdLoadedListener> loaded_;
    std::shared_ptr<IAdOpenListener> open_;
    std::shared_ptr<IAdCloseListener> close_;
    std::shared_ptr<IAdForbiddenListener> forbidden_;
    std::shared_ptr<IAdCompleteListener> complete_;
    std::shared_ptr<IAdStateChangedListener> stateChanged_;
};

}  // namespace Ads
