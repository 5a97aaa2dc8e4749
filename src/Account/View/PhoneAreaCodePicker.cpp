#include "Account/View/PhoneAreaCodePicker.h"

#include "Account/View/AccountStyles.h"
#include "Common/View/SettingRow.h"
#include "Common/View/Styles.h"
#include "Ui/ListView.h"
#include "Ui/Placement.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

namespace looks = AccountStyles::AreaCodePicker;

/// A country that the search names: by a part of its name, or by the start of its code, "+" or not.
bool matches(const Country& country, const QString& text) {
    QString code = text;
    if (code.startsWith('+'))
        code.remove(0, 1);
    return country.name.contains(text) || (!code.isEmpty() && country.code.startsWith(code));
}

}  // namespace

CodeChooseTheme RVCodeChooseTheme() {
    return {.pageBackground = Colors::pageBackground,
            .listBackground = Colors::pageBackground,
            .searchBarBackground = {85, 85, 85},
            .searchBarTint = Colors::pageBackground};
}

PhoneAreaCodePicker::PhoneAreaCodePicker(const CodeChooseTheme& theme,
                                         std::function<void(const Country&)> completion)
    : RVBaseViewController(theme.pageBackground),
      countries_(bundledCountries()),
      completion_(std::move(completion)),
      searchBar_(add<TextField>("搜索", Styles::searchField)),
      list_(add<ListView>()) {
    addBackTypeNavBar("选择国家和地区");
    searchBar_->setBackground(theme.searchBarBackground);
    searchBar_->setTextColor(theme.searchBarTint, theme.searchBarTint);
    searchBar_->setCornerRadius(6);
    searchBar_->setPadding(12);
    searchBar_->setClearable();
    searchBar_->setAccessibleName("搜索");
    list_->setBackground(theme.listBackground);
    connect(searchBar_, &TextField::textChanged, this, &PhoneAreaCodePicker::search);
    search({});
}

void PhoneAreaCodePicker::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void PhoneAreaCodePicker::search(const QString& text) {
    shown_.clear();
    for (const Country& country : countries_) {
        if (text.isEmpty() || matches(country, text))
            shown_.push_back(country);
    }
    std::vector<Setting> rows;
    for (const Country& country : shown_) {
        rows.push_back({.title = QString("%1 (+%2)").arg(country.name, country.code),
                        .tapped = [this, country] { choose(country); },
                        .leadsOn = false});
    }
    list_->setSections({SettingRow::section(std::move(rows), looks::rowHeight, 0)});
}

void PhoneAreaCodePicker::choose(const Country& country) {
    searchBar_->endEditing();
    // The picker goes first: the completion changes the form beneath it.
    const auto completion = completion_;
    leave();
    callIfSet(completion, country);
}

void PhoneAreaCodePicker::layoutChildren() {
    RVBaseViewController::layoutChildren();
    place(searchBar_).fillWidth(looks::searchInset).below(navBarView(), 6).height(Metrics::barHeight - 12);
    place(list_).fillWidth().below(navBarView(), Metrics::barHeight).bottom();
}

}  // namespace rovane
