#pragma once

#include "Account/View/RVCountriesViewController.h"

namespace rovane {

class ListView;
class TextField;

/// The look of the phone area-code picker; what it leaves out stays the picker's own.
struct CodeChooseTheme {
    QColor pageBackground = Colors::surface;
    QColor listBackground = Colors::surface;
    QColor searchBarBackground = Colors::pageBackground;
    QColor searchBarTint = Colors::black(1);
};

/// The theme that the sign-in, registration and phone binding pages give the picker.
CodeChooseTheme RVCodeChooseTheme();

/// The phone area-code picker: the countries with their calling codes under a search over both. It is
/// pushed onto the page that asks, hands the chosen country back and pops itself.
class PhoneAreaCodePicker : public RVBaseViewController {
public:
    PhoneAreaCodePicker(const CodeChooseTheme& theme, std::function<void(const Country&)> completion);

protected:
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    void search(const QString& text);
    void choose(const Country& country);

    const std::vector<Country> countries_;
    std::vector<Country> shown_;
    std::function<void(const Country&)> completion_;
    TextField* searchBar_;
    ListView* list_;
};

}  // namespace rovane
