#pragma once

#include "Ui/TabPage.h"

#include <QPointer>

namespace rovane {

class MainAppActiveView;
class RVADView;

/// The root page: the four tabs.
class MainController : public TabPage {
    Q_OBJECT

public:
    enum Tab { Home, Entertainment, Subscriptions, Me };

    MainController();

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void layoutChildren() override;

private:
    void applyTheme();
    void addActiveView();
    void addADView();
    void adJumped(const QString& address);
    void removeAdView();

    QPointer<MainAppActiveView> activeView_;
    QPointer<RVADView> adView_;
};

}  // namespace rovane
