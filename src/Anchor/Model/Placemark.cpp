#include "Anchor/Model/Placemark.h"

#include <QHash>

namespace rovane {
namespace {

QString withoutEnding(QString text, const QString& ending) {
    if (text.endsWith(ending))
        text.chop(ending.size());
    return text;
}

}  // namespace

Placemark Placemark::fromPlace(const GeocodedPlace& place) {
    Placemark mark{.country = place.country,
                   .storedProvince = place.administrativeArea,
                   .county = place.subLocality,
                   .address = place.thoroughfare + place.subThoroughfare};
    mark.storedCity = place.locality.isEmpty() ? mark.province() : place.locality;
    return mark;
}

QString Placemark::province() const {
    if (storedProvince.endsWith("省") || storedProvince.endsWith("市"))
        return storedProvince.chopped(1);
    return storedProvince;
}

QString Placemark::city() const {
    static const QHash<QString, QString> specialRegions{{"香港特別行政區", "香港"},
                                                        {"香港特别行政区", "香港"},
                                                        {"澳門特別行政區", "澳门"},
                                                        {"澳门特别行政区", "澳门"}};
    const QString city = withoutEnding(withoutEnding(storedCity, "市辖区"), "市");
    return specialRegions.value(city, city);
}

}  // namespace rovane
