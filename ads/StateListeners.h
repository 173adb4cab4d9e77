#pragma once

#include <memory>

#include "ads/EAdState.h"

namespace Ads {

class IAdRequest;

// The marker of everything that can listen to one request's ad states; a listener object
// implements the operations below for the states it cares about.
class IStateListener {
public:
    virtual ~IStateListener() = default;
};

class IAdPreloadListener : public virtual IStateListener {
public:
    virtual void Handle() = 0;
};

class IAdFailListener : public virtual IStateListener {
public:
    virtual void Handle(bool networkOrHttpError) = 0;
};

class IAdFailToPlayListener : public virtual IStateListener {
public:
    virtual void Handle(bool networkOrHttpError) = 0;
};

class IAdLoadedListener : public virtual IStateListener {
public:
    virtual void Handle() = 0;
};

class IAdOpenListener : public virtual IStateListener {
public:
    virtual void Handle() = 0;
};

// Not called for a close that follows a completed ad.
class IAdCloseListener : public virtual IStateListener {
public:
    virtual void Handle() = 0;
};

class IAdForbiddenListener : public virtual IStateListener {
public:
    virtual void Handle() = 0;
};

class IAdCompleteListener : public virtual IStateListener {
public:
    virtual void Handle() = 0;
};

// Every state but None, Clicked and Expire.
class IAdStateChangedListener : public virtual IStateListener {
public:
    virtual void HandleChangeState(EAdState newState, std::shared_ptr<IAdRequest> adRequest) = 0;
};

}  // namespace Ads
