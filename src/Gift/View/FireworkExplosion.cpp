#include "Gift/View/FireworkExplosion.h"

#include "Common/Model/DeviceTool.h"
#include "Common/View/Palette.h"
#include "Gift/View/GiftStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Pictures.h"
#include "Ui/Popup.h"
#include "Ui/Style.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = GiftStyles::Explosion;

/// One round of a sheet's frames. Our sheets hold few frames, drawn to blend one into the next.
constexpr Duration kSheetCycle = 1400ms;
constexpr Duration kTick = 1s;

constexpr int kSmallScreen = 320;

struct SheetPlace {
    QPoint position;
    double scale;
};

/// Where the sheet plays, by room and orientation, on a screen that is not of scale 3.
SheetPlace sheetPlace(RVFireworkView::Room room, bool portrait) {
    if (room == RVFireworkView::Room::Game)
        return portrait ? SheetPlace{{30, 20}, 1.2} : SheetPlace{{170, 30}, 1.2};
    return portrait ? SheetPlace{{40, 100}, 1.2} : SheetPlace{{170, 30}, 1.2};
}

}  // namespace

RVFireworkView::RVFireworkView(Room room) : room_(room) {
    // The night that the firework lights up, darker at the top.
    setGradient(Colors::withAlpha(GiftStyles::nightSky, 225), Colors::withAlpha(GiftStyles::nightSky, 170));
    setTouchPolicy(TouchPolicy::Ignores);
    setAccessibleName("烟花燃放");
}

void RVFireworkView::startFirework(const RVFireWorkModel& model) {
    model_ = model;
    config_ = RVFireTool::getFireWorkConfigWithBp(model.bp);
    const SheetPlace place = sheetPlace(room_, DeviceTool::isPortrait());
    sheetArea_ = QRectF(place.position, QSizeF(looks::sheetFrame) * place.scale);
    animation_.start([this](Duration elapsed) {
        elapsed_ = elapsed;
        update();
    });
    timeCount_ = 0;
    timer_.startRepeating(kTick, [this] { tick(); });
    timer_.fireNow();
}

QPixmap RVFireworkView::frameAt(int index) const {
    const QString name = QString(config_.configframeName).replace("%d", QString::number(index + 1));
    return Pictures::named(name, sheetArea_.size().toSize());
}

void RVFireworkView::paint(QPainter& painter) {
    const int frames = int(std::max<qint64>(config_.totalCount, 1));
    const double position = std::fmod(toSeconds(elapsed_) / toSeconds(kSheetCycle), 1.0) * frames;
    const int shown = int(position);
    const double blend = position - shown;
    painter.setOpacity(1 - blend);
    painter.drawPixmap(sheetArea_.topLeft(), frameAt(shown));
    painter.setOpacity(blend);
    painter.drawPixmap(sheetArea_.topLeft(), frameAt((shown + 1) % frames));
}

void RVFireworkView::tick() {
    // Each explosion counts its own seconds, so that overlapping ones do not cut each other short.
    if (++timeCount_ < config_.totalCount)
        return;
    cleanData();
    emit finished(model_);
}

void RVFireworkView::cleanData() {
    timer_.stop();
    animation_.stop();
    dispose();
}

MPFireworkContainer::MPFireworkContainer() {
    setTouchPolicy(TouchPolicy::Ignores);
    maskView_->hide();
}

void MPFireworkContainer::addFirework(const RVFireWorkModel& model) {
    auto* explosion = add<RVFireworkView>(RVFireworkView::Room::Portrait);
    explosion->setFrame(rect());
    connect(explosion, &RVFireworkView::finished, this, &MPFireworkContainer::didFireworkFinishExplode);
    firworkViews_.push_back(explosion);
    explosion->startFirework(model);
    explosion->show();
    maskView_->show();
}

void MPFireworkContainer::didFireworkFinishExplode(const RVFireWorkModel& model) {
    const auto last =
        std::find_if(firworkViews_.rbegin(), firworkViews_.rend(),
                     [&model](const RVFireworkView* view) { return view->model().uid == model.uid; });
    if (last != firworkViews_.rend())
        firworkViews_.erase(std::next(last).base());
    maskView_->setVisible(!firworkViews_.empty());
}

void MPFireworkContainer::cleanData() {
    for (RVFireworkView* view : firworkViews_)
        view->cleanData();
    firworkViews_.clear();
    maskView_->hide();
}

void MPFireworkContainer::layoutChildren() {
    place(maskView_).fill();
    for (RVFireworkView* view : firworkViews_)
        place(view).fill();
}

RVFireworkRewardView::RVFireworkRewardView(const QString& user, const QString& fireName, qint64 count,
                                           const QString& coinName) {
    const int side = Metrics::screenShortSide;
    const bool small = side <= kSmallScreen;
    setFrame(QRect(0, 0, side * 230 / 320, side * 300 / 320));
    auto* close = add<Button>();
    close->setPicture("ic_yanhuajiangli_close_normal");
    close->setPicture("ic_yanhuajiangli_close_pressed", Button::Pressed);
    close->setPictureSize({30, 30});
    close->setAccessibleName("关闭");
    close_ = close;
    tipLabel_ = add<Label>();
    tipLabel_->setMaxLines(0);
    tipLabel_->setAlignment(Qt::AlignCenter);
    tipLabel_->setLineSpacing(12);
    tipLabel_->setStyledText({
        {"恭喜您从\n",
         Colors::textOnDark,
         Fonts::of(small ? GiftStyles::rewardNameSmall : GiftStyles::rewardName),
         {}},
        {user,
         GiftStyles::giftName,
         Fonts::of(small ? GiftStyles::rewardNameSmall : GiftStyles::rewardName),
         {}},
        {QString("\n燃放的%1中获得了%2%3").arg(fireName).arg(count).arg(coinName),
         Colors::textOnDark,
         Fonts::of(small ? GiftStyles::rewardLineSmall : GiftStyles::rewardLine),
         {}},
    });
    auto* ok = add<Button>("好的", GiftStyles::explosionOk);
    ok->setFill(GiftStyles::giftName);
    ok->setFill(GiftStyles::giftName.darker(110), Button::Pressed);
    ok->setCornerRadius(20);
    okButton_ = ok;
    const auto hide = [this] {
        if (auto* popup = nearest<Popup>(this))
            popup->dismiss();
    };
    close->onClick(hide);
    ok->onClick(hide);
}

Popup* RVFireworkRewardView::show(const QString& user, const QString& fireName, qint64 count,
                                  const QString& coinName) {
    return Popup::show(std::make_unique<RVFireworkRewardView>(user, fireName, count, coinName));
}

void RVFireworkRewardView::layoutChildren() {
    place(picture_).fill();
    place(close_).size(30, 30).right(0).top(40);
    place(tipLabel_)
        .width(width() * 0.85)
        .height(90)
        .centerX()
        .centerY(Metrics::screenShortSide > kSmallScreen ? 44 : 30);
    place(okButton_).size(110, 40).centerX().bottom(20);
}

}  // namespace rovane
