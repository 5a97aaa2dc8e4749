#pragma once

#include "Common/View/RVBaseViewController.h"

namespace rovane {

struct Country {
    QString name;
    /// Digits, without "+".
    QString code;
};

/// Reads the list of countries and their calling codes. Where the two lists differ in length, only the
/// countries that have a code are listed.
std::vector<Country> countriesFromJson(const QByteArray& json);
/// The countries of the application's own list.
std::vector<Country> bundledCountries();

/// The list of countries with their calling codes. A tap hands the country back and closes the list.
class RVCountriesViewController : public RVBaseViewController {
public:
    explicit RVCountriesViewController(std::function<void(const Country&)> selected);

private:
    std::function<void(const Country&)> selected_;
};

}  // namespace rovane
