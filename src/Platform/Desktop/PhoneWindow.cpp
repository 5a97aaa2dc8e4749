#include "Platform/Desktop/PhoneWindow.h"

#include "Platform/DataFolder.h"
#include "Platform/Desktop/DesktopStyles.h"
#include "Platform/SystemOpener.h"
#include "Ui/Label.h"
#include "Ui/PaintWatch.h"
#include "Ui/Style.h"
#include "Ui/Tip.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QPainter>

namespace rovane {

namespace looks = DesktopStyles::PhoneWindow;

namespace {

constexpr auto kMenuBarStyle =
    "QMenuBar { background: %1; color: %2; font-size: %3px; }"
    "QMenuBar::item:selected { background: %4; }";

void rotate() {
    Device& device = Device::shared();
    device.rotateTo(device.orientation() == Orientation::Portrait ? Orientation::Landscape
                                                                  : Orientation::Portrait);
}

void toggleBackground() {
    Device::shared().setInBackground(!Device::shared().isInBackground());
}

}  // namespace

PhoneWindow::PhoneWindow()
    : deviceMenu_(new QMenu("&Device", this)),
      screen_(new Screen(this)),
      backgroundCover_(screen_->add<Label>("", DesktopStyles::backgroundCover, Qt::AlignCenter)),
      artwork_(backgroundCover_->add<ImageView>(QString(), ContentMode::Fill)) {
    buildDeviceMenu();
    // A menu bar loads the system's image plugins and asks the session bus for a global menu: it comes
    // after the first picture. The menu's keys work before, since the window holds its actions too.
    afterNextPaint(this, [this] { addMenuBar(); });

    backgroundCover_->setBackground(DesktopStyles::deviceFrame);
    backgroundCover_->onTap(toggleBackground);
    backgroundCover_->setMaxLines(0);
    backgroundCover_->setPadding(30);
    backgroundCover_->hide();
    artwork_->setCornerRadius(looks::artworkSide / 10);
    // A tap on the picture wakes the phone as well.
    artwork_->setAttribute(Qt::WA_TransparentForMouseEvents);
    describeBackground();

    const Device* device = &Device::shared();
    connect(device, &Device::enteredBackground, backgroundCover_, &QWidget::show);
    connect(device, &Device::enteredForeground, backgroundCover_, &QWidget::hide);
    connect(device, &Device::nowPlayingChanged, this, &PhoneWindow::describeBackground);
    connect(device, &Device::orientationChanged, this, &PhoneWindow::fitToScreen);
    fitToScreen();
}

void PhoneWindow::closeEvent(QCloseEvent*) {
    emit closing();
}

void PhoneWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange)
        Device::shared().setInBackground(isMinimized());
}

void PhoneWindow::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(0, 0, width(), DesktopStyles::menuBarHeight, DesktopStyles::menuBar);
}

void PhoneWindow::addMenuBar() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setStyleSheet(QString(kMenuBarStyle)
                                .arg(DesktopStyles::menuBar.name(), DesktopStyles::menuBarTitle.colour.name())
                                .arg(DesktopStyles::menuBarTitle.size)
                                .arg(DesktopStyles::menuBarSelected.name()));
    menuBar_->addMenu(deviceMenu_);
    menuBar_->setGeometry(0, 0, width(), DesktopStyles::menuBarHeight);
    menuBar_->show();
}

void PhoneWindow::buildDeviceMenu() {
    QMenu* menu = deviceMenu_;
    menu->addAction("Rotate", QKeySequence("Ctrl+R"), this, rotate);
    menu->addAction("Background / foreground", QKeySequence("Ctrl+B"), this, toggleBackground);
    QMenu* network = menu->addMenu("Network");
    addNetworkMenu(network);
    menu->addAction("Notifications…", this, [] { SystemOpener::shared().openSettings(); });
    menu->addSeparator();
    menu->addAction("Screenshot", QKeySequence("Ctrl+S"), this, &PhoneWindow::saveScreenshot);
    menu->addAction("Open a link…", QKeySequence("Ctrl+L"), this, [this] {
        askFor("Link", QCoreApplication::applicationName() + "://open?roomid=100",
               [](const QString& link) { emit Device::shared().linkOpened(QUrl(link)); });
    });
    menu->addAction("Deliver a push…", QKeySequence("Ctrl+P"), this, [this] {
        askFor("Payload (JSON)", R"({"roomId": "100"})", [](const QString& payload) {
            emit Device::shared().pushDelivered({{"payload", payload}});
        });
    });
    menu->addSeparator();
    menu->addAction("Quit", QKeySequence("Ctrl+Q"), this, &QWidget::close);
    addActions(menu->actions());
    addActions(network->actions());
}

void PhoneWindow::addNetworkMenu(QMenu* menu) {
    auto* group = new QActionGroup(menu);
    const auto addKind = [&](const char* title, const char* keys, NetworkKind kind) {
        QAction* action =
            menu->addAction(title, QKeySequence(keys), this, [kind] { Device::shared().setNetwork(kind); });
        action->setCheckable(true);
        action->setChecked(kind == Device::shared().network());
        group->addAction(action);
    };
    addKind("Wi-Fi", "Ctrl+1", NetworkKind::WiFi);
    addKind("Mobile", "Ctrl+2", NetworkKind::Mobile);
    addKind("None", "Ctrl+0", NetworkKind::None);
}

void PhoneWindow::saveScreenshot() {
    const QString name = Clock::now().toString("yyyyMMdd-HHmmss-zzz") + ".png";
    const bool saved = screen_->grab().save(QDir(DataFolder::shared().folder("Screenshots")).filePath(name));
    if (saved)
        emit Device::shared().screenshotTaken();
    // At the top, clear of the buttons at the foot of what a room brings up for a screenshot.
    Tip::show(screen_->alertLayer(), saved ? "截图已存入数据目录的 Screenshots" : "截图保存失败",
              Tip::Position::Top);
}

void PhoneWindow::askFor(const QString& title, const QString& example,
                         std::function<void(const QString&)> use) {
    auto* dialog = new QInputDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLabelText(title);
    dialog->setTextValue(example);
    connect(dialog, &QInputDialog::textValueSelected, this, std::move(use));
    dialog->open();
}

void PhoneWindow::describeBackground() {
    QString text = "应用已进入后台，点按返回";
    const auto& playing = Device::shared().nowPlaying();
    if (playing)
        text.prepend(QString("♪ %1\n%2 · %3\n\n").arg(playing->title, playing->artist, playing->album));
    backgroundCover_->setText(text);
    const bool hasArtwork = playing && !playing->artwork.isNull();
    artwork_->setPixmap(hasArtwork ? QPixmap::fromImage(playing->artwork) : QPixmap());
    artwork_->setVisible(hasArtwork);
    placeArtwork();
}

void PhoneWindow::placeArtwork() {
    // Above the centred lines, as a lock screen shows the album's cover over the title.
    const QSize cover = backgroundCover_->size();
    artwork_->setGeometry((cover.width() - looks::artworkSide) / 2,
                          cover.height() / 2 - looks::artworkSide - looks::artworkGap, looks::artworkSide,
                          looks::artworkSide);
}

void PhoneWindow::fitToScreen() {
    const QSize size = Screen::sizeIn(Device::shared().orientation());
    setFixedSize(size.width(), size.height() + DesktopStyles::menuBarHeight);
    if (menuBar_)
        menuBar_->setGeometry(0, 0, size.width(), DesktopStyles::menuBarHeight);
    screen_->move(0, DesktopStyles::menuBarHeight);
    backgroundCover_->resize(size);
    placeArtwork();
}

}  // namespace rovane
