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
    /// Shared with the answers, which may come after the kit has gone.
    struct Requests {
        /// Counts them: a sheet of an earlier one that is answered late reports nothing.
        int latest = 0;
        /// As a phone remembers the person's refusal: later requests fail without asking.
        bool denied = false;
    };

    bool enabled_ = true;
    std::shared_ptr<Requests> requests_ = std::make_shared<Requests>();
};

}  // namespace rovane
