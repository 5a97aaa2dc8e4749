#include "Account/View/RVCountriesViewController.h"

#include "Common/View/RVBaseTableView.h"
#include "Common/View/SettingRow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace rovane {

std::vector<Country> countriesFromJson(const QByteArray& json) {
    const QJsonObject file = QJsonDocument::fromJson(json).object();
    const QJsonArray countries = file["countries"].toArray();
    const QJsonArray codes = file["codes"].toArray();
    std::vector<Country> list;
    for (qsizetype index = 0; index < std::min(countries.size(), codes.size()); ++index)
        list.push_back({countries[index].toString(), codes[index].toString()});
    return list;
}

std::vector<Country> bundledCountries() {
    QFile file(":/account/phoneCode.json");
    file.open(QIODevice::ReadOnly);
    return countriesFromJson(file.readAll());
}

RVCountriesViewController::RVCountriesViewController(std::function<void(const Country&)> selected)
    : selected_(std::move(selected)) {
    addBackTypeNavBar("选择国家和地区");
    std::vector<Setting> rows;
    for (const Country& country : bundledCountries()) {
        rows.push_back(
            {.title = QString("%1 (+%2)").arg(country.name, country.code), .tapped = [this, country] {
                 callIfSet(selected_, country);
                 goBack();
             }});
    }
    auto* list = addContent<RVBaseTableView>();
    list->setSections({SettingRow::section(std::move(rows), 46, 0)});
}

}  // namespace rovane
