#include "Chat/View/RVNotiBrgCtnerView.h"

#include "Chat/View/ChatStyles.h"
#include "Common/View/Palette.h"
#include "Records/Text.h"
#include "Ui/TextLayout.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = ChatStyles::NoticeBanners;

constexpr qsizetype kLongestName = 7;

QString shortened(const QString& name) {
    return name.size() > kLongestName ? leadingUnits(name, kLongestName) + "..." : name;
}

StyledText runsOf(const RVNotiModel& notice) {
    const QFont font = Fonts::of(ChatStyles::notice);
    if (notice.notiType == RVNotiModel::Kind::Content)
        return {{.text = "  " + notice.content, .color = Colors::textOnDark, .font = font}};
    return {{.text = "  " + shortened(notice.from), .color = ChatStyles::viewerName, .font = font},
            {.text = notice.action, .color = Colors::textOnDark, .font = font},
            {.text = shortened(notice.target), .color = ChatStyles::viewerName, .font = font},
            {.text = notice.desc, .color = Colors::textOnDark, .font = font}};
}

}  // namespace

RVNotiBrgCtnerView::RVNotiBrgCtnerView() {
    setTouchPolicy(TouchPolicy::Ignores);
}

void RVNotiBrgCtnerView::addBarrage(const RVNotiModel& notice) {
    waiting_.push_back(notice);
    if (timer_.isActive())
        return;
    timer_.startRepeating(kBetweenBanners, [this] { showCacheBrg(); });
    showCacheBrg();
}

void RVNotiBrgCtnerView::cleanData() {
    waiting_.clear();
    banners_.clear();
    timer_.stop();
    ticker_.stop();
    update();
}

QStringList RVNotiBrgCtnerView::runningTexts() const {
    QStringList texts;
    for (const Banner& banner : banners_)
        texts += banner.text;
    return texts;
}

void RVNotiBrgCtnerView::showCacheBrg() {
    if (waiting_.empty())
        return timer_.stop();
    const RVNotiModel notice = waiting_.front();
    waiting_.pop_front();
    banners_.push_back({plainText(runsOf(notice)).trimmed(), pictureOf(notice), Clock::uptime()});
    if (!ticker_.isRunning())
        ticker_.start([this](Duration) {
            const Duration now = Clock::uptime();
            std::erase_if(banners_,
                          [now](const Banner& banner) { return now - banner.startedAt >= kCrossing; });
            if (banners_.empty())
                ticker_.stop();
            // The banners run over the video: they move with its pictures.
            FrameClock::updateWithPicture(this);
        });
}

void RVNotiBrgCtnerView::paint(QPainter& painter) {
    const Duration now = Clock::uptime();
    const double distance = looks::bannerWidth + width();
    for (const Banner& banner : banners_) {
        const double x = width() - distance * toSeconds(now - banner.startedAt) / toSeconds(kCrossing);
        painter.drawPixmap(QPointF(x, (height() - looks::bannerHeight) / 2.0), banner.picture);
    }
}

QPixmap RVNotiBrgCtnerView::pictureOf(const RVNotiModel& notice) const {
    const double ratio = devicePixelRatioF();
    QPixmap picture(QSize(looks::bannerWidth, looks::bannerHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, looks::bannerWidth, 0);
    plate.setColorAt(0, Colors::withAlpha(Colors::accent, 230));
    plate.setColorAt(1, Colors::withAlpha(Colors::accent, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawRoundedRect(QRectF(0, 0, looks::bannerWidth, looks::bannerHeight), looks::bannerHeight / 2.0,
                            looks::bannerHeight / 2.0);
    const TextLayout text(runsOf(notice), {.width = looks::bannerWidth - 20.0, .maxLines = 1});
    text.draw(painter, QPointF(10, (looks::bannerHeight - text.size().height()) / 2));
    return picture;
}

}  // namespace rovane
