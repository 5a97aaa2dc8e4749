#pragma once

#include "Platform/LocationKit.h"

namespace rovane {

/// A geocoded place, read the way Chinese addresses are shown: "广东" for 广东省, "深圳" for 深圳市.
struct Placemark {
    QString country;
    QString storedProvince;
    /// The locality, or the shown province when there is none: a city of the first rank.
    QString storedCity;
    QString county;
    QString address;

    static Placemark fromPlace(const GeocodedPlace& place);
    QString province() const;
    QString city() const;
};

}  // namespace rovane
