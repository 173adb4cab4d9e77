/*
 * Holds the state that the client front and its logging-only twin have in common, so that neither
 * repeats the accessors. A derived class fills the protected slots, and callers reach the services
 * through the public getters, which hand out shared ownership. Nothing here takes a lock, so a
 * slot or text must not be written while another thread reads it. The optional parameters are
 * plain stored texts, absent until set.
 */
#pragma once

#include "analytics/backend/IQarServices.h"

#include <memory>

namespace Analytics::Backend {

// The twelve services of IQarAnalytics as the client front and its logging-only twin both hold
// them: null until the holder has started.
class QarServiceSet : public IQarAnalytics {
public:
    // Each getter returns a copy of the pointer, so a caller that keeps it also keeps the service
    // alive if the holder resets its slot. Test for null before use, since an unfilled slot is
    // returned as it is.
    [[nodiscard]] std::shared_ptr<ICrushReportsQarService> CrushReports() const override { return crushReports_; }
    [[nodiscard]] std::shared_ptr<IDeviceIdQarService> Device() const override { return device_; }
    [[nodiscard]] std::shared_ptr<IEventQarService> Events() const override { return events_; }
    [[nodiscard]] std::shared_ptr<IInitializationQarService> Initialization() const override { return initialization_; }
    [[nodiscard]] std::shared_ptr<IOptionalParametersQarService> OptionalParameters() const override { return optionalParameters_; }
    [[nodiscard]] std::shared_ptr<IRemoteConfigQarService> RemoteConfigs() const override { return remoteConfigs_; }
    [[nodiscard]] std::shared_ptr<IStarRatingQarService> StarRating() const override { return starRating_; }
    [[nodiscard]] std::shared_ptr<IUserDetailsQarService> UserDetails() const override { return userDetails_; }
    [[nodiscard]] std::shared_ptr<IViewQarService> Views() const override { return views_; }
    [[nodiscard]] std::shared_ptr<IPurchaseQarService> Purchases() const override { return purchases_; }
    [[nodiscard]] std::shared_ptr<IBalanceQarService> Balance() const override { return balance_; }
    [[nodiscard]] std::shared_ptr<IThirdPartyIdQarService> ThirdParty() const override { return thirdParty_; }

protected:
    // Declared by interface type, so the front and the twin can put different implementations into
    // the same slots.
    std::shared_ptr<ICrushReportsQarService> crushReports_;
    std::shared_ptr<IDeviceIdQarService> device_;
    std::shared_ptr<IEventQarService> events_;
    std::shared_ptr<IInitializationQarService> initialization_;
    std::shared_ptr<IOptionalParametersQarService> optionalParameters_;
    std::shared_ptr<IRemoteConfigQarService> remoteConfigs_;
    std::shared_ptr<IStarRatingQarService> starRating_;
    std::shared_ptr<IUserDetailsQarService> userDetails_;
    std::shared_ptr<IViewQarService> views_;
    std::shared_ptr<IPurchaseQarService> purchases_;
    std::shared_ptr<IBalanceQarService> balance_;
    std::shared_ptr<IThirdPartyIdQarService> thirdParty_;
};

// The optional parameters' texts, kept alike by the service and its twin.
class OptionalParametersStore : public IOptionalParametersQarService {
public:
    // The getters return copies, so a text already fetched does not change when a setter runs
    // later.
    [[nodiscard]] std::optional<std::string> CountryCode() const override { return countryCode_; }
    [[nodiscard]] std::optional<std::string> City() const override { return city_; }
    [[nodiscard]] std::optional<std::string> Location() const override { return location_; }
    [[nodiscard]] std::optional<std::string> IPAddress() const override { return ipAddress_; }
    // An empty string is stored as a present, empty value, which differs from absent. None of the
    // setters here can make a value absent again.
    void SetCountryCode(const std::string& country_code) override { countryCode_ = country_code; }
    void SetCity(const std::string& city) override { city_ = city; }
    void SetIPAddress(const std::string& ip_address) override { ipAddress_ = ip_address; }

protected:
    // Protected so that a derived class can write them directly; location_ has no setter in this
    // class and stays absent unless a derived class fills it.
    std::optional<std::string> countryCode_, city_, location_, ipAddress_;
};

}  // namespace Analytics::Backend
