#pragma once

#include "Ui/TabPage.h"

namespace rovane {

/// The root page: the four tabs.
class MainController : public TabPage {
    Q_OBJECT

public:
    enum Tab { Home, Entertainment, Subscriptions, Me };

    MainController();

protected:
    void viewDidLoad() override;

private:
    void applyTheme();
};

}  // namespace rovane
