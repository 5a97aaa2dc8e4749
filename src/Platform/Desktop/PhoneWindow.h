#pragma once

#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Screen.h"

class QMenu;
class QMenuBar;

namespace rovane {

/// The desktop window: the phone's screen under a Device menu that does what a phone does by itself.
class PhoneWindow : public QWidget {
    Q_OBJECT

public:
    PhoneWindow();

    Screen& phoneScreen() const { return *screen_; }

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addMenuBar();
    void buildDeviceMenu();
    void addNetworkMenu(QMenu* menu);
    void saveScreenshot();
    void askFor(const QString& title, const QString& example, std::function<void(const QString&)> use);
    void describeBackground();
    void placeArtwork();
    void fitToScreen();

    QMenu* deviceMenu_;
    QMenuBar* menuBar_ = nullptr;
    Screen* screen_;
    Label* backgroundCover_;
    ImageView* artwork_;
};

}  // namespace rovane
