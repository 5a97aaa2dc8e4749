#include "Platform/Desktop/DesktopLocationKit.h"

#include "Platform/Desktop/StandInSheet.h"

#include <QCoreApplication>

#include <cmath>

namespace rovane {
namespace {

struct City {
    const char* name;
    double latitude;
    double longitude;
    GeocodedPlace place;
};

const std::vector<City>& cities() {
    static const std::vector<City> known{
        {"杭州", 30.2741, 120.1551, {"中国", "浙江省", "杭州市", "西湖区", "文三路", "90号"}},
        {"北京", 39.9042, 116.4074, {"中国", "北京市", "", "东城区", "王府井大街", ""}},
        {"香港", 22.3193, 114.1694, {"中国", "香港特别行政区", "香港特別行政區", "中西區", "皇后大道中", ""}},
    };
    return known;
}

/// Within about a hundred metres.
constexpr double kNearby = 0.001;

}  // namespace

void DesktopLocationKit::startUpdates(std::function<void(double latitude, double longitude)> located,
                                      std::function<void(int code)> failed) {
    const int request = ++requests_->latest;
    auto current = [requests = std::weak_ptr(requests_), request] {
        const std::shared_ptr<Requests> held = requests.lock();
        return held && held->latest == request;
    };
    if (requests_->denied) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [failed, current] {
                if (current())
                    failed(kDenied);
            },
            Qt::QueuedConnection);
        return;
    }
    std::vector<Choice> outcomes;
    for (const City& city : cities()) {
        outcomes.push_back({QString("定位到%1").arg(city.name), [located, current, &city] {
                                if (current())
                                    located(city.latitude, city.longitude);
                            }});
    }
    outcomes.push_back({"拒绝访问", [requests = std::weak_ptr(requests_), failed, current] {
                            if (const std::shared_ptr<Requests> held = requests.lock())
                                held->denied = true;
                            if (current())
                                failed(kDenied);
                        }});
    outcomes.push_back({"定位失败", [failed, current] {
                            if (current())
                                failed(0);
                        }});
    showStandInSheet("定位", std::move(outcomes));
}

void DesktopLocationKit::stop() {
    ++requests_->latest;
}

void DesktopLocationKit::reverseGeocode(double latitude, double longitude,
                                        std::function<void(const std::vector<GeocodedPlace>&)> found) {
    std::vector<GeocodedPlace> places;
    for (const City& city : cities()) {
        if (std::abs(city.latitude - latitude) < kNearby && std::abs(city.longitude - longitude) < kNearby)
            places.push_back(city.place);
    }
    found(places);
}

}  // namespace rovane
