#pragma once

#include "Platform/Scope.h"

#include <QString>

#include <functional>
#include <vector>

namespace rovane {

/// A place that reverse geocoding found, with the fields that the phone's geocoder gives.
struct GeocodedPlace {
    QString country;
    /// The administrative area: a province, or a city of the first rank.
    QString administrativeArea;
    QString locality;
    QString subLocality;
    QString thoroughfare;
    QString subThoroughfare;
};

/// The phone's location service and geocoder. Callbacks come on the main thread.
class LocationKit : public Service<LocationKit> {
public:
    /// The error code of a person who refused the application access.
    static constexpr int kDenied = 1;

    virtual ~LocationKit() = default;

    virtual bool servicesEnabled() const = 0;
    /// Replaces the callbacks of an earlier request; fixes come until `stop`.
    virtual void startUpdates(std::function<void(double latitude, double longitude)> located,
                              std::function<void(int code)> failed) = 0;
    virtual void stop() = 0;
    /// The places at the coordinate, none when it found nothing.
    virtual void reverseGeocode(double latitude, double longitude,
                                std::function<void(const std::vector<GeocodedPlace>&)> found) = 0;
};

}  // namespace rovane
