#pragma once

#include "Platform/LocationKit.h"

namespace rovane {

/// The desktop knows no location: a labelled sheet asks the person, or a test, for a city, for a refusal
/// or for a failure. Each city has its coordinate, which its geocoding gives back.
class DesktopLocationKit : public LocationKit {
public:
    bool servicesEnabled() const override { return enabled_; }
    /// Location services switched off in the phone's settings.
    void setServicesEnabled(bool enabled) { enabled_ = enabled; }
    void startUpdates(std::function<void(double latitude, double longitude)> located,
                      std::function<void(int code)> failed) override;
    void stop() override;
    void reverseGeocode(double latitude, double longitude,
                        std::function<void(const std::vector<GeocodedPlace>&)> found) override;

private:
    bool enabled_ = true;
    /// Counts the requests: a sheet of an earlier one that is answered late reports nothing.
    int request_ = 0;
};

}  // namespace rovane
