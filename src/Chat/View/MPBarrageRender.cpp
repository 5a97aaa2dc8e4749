#include "Chat/View/MPBarrageRender.h"

#include "App/State/RVAPIConfig.h"
#include "Chat/View/RVMessage.h"
#include "Common/Model/Json.h"
#include "Platform/Random.h"

#include <QPainter>
#include <QPainterPath>

namespace rovane {
namespace {

constexpr int kSlowest = 50;
constexpr int kFastest = 79;
constexpr double kFreeRowMargin = 10;
constexpr double kLabelInset = 5;
constexpr double kOutlineWidth = 1.5;
constexpr QColor kOutline{37, 36, 36};
constexpr QColor kNameYellow{255, 222, 0};
constexpr QColor kManagerRed{254, 67, 0};
constexpr qint64 kManagerPermission = 10;

QFont boldOf(int size) {
    return Fonts::bold(size);
}

/// Text drawn twice: a dark outline first, then the fill, so that it reads over any picture.
void drawOutlined(QPainter& painter, const StyledText& runs, const QFont& font, const QColor& color,
                  double baseline) {
    double x = kLabelInset;
    const QFontMetricsF metrics(font);
    for (const TextRun& run : runs) {
        if (!run.image.isNull()) {
            const double side = metrics.height();
            painter.drawPixmap(QRectF(x, baseline - metrics.ascent(), side, side), run.image,
                               run.image.rect());
            x += side;
            continue;
        }
        QPainterPath path;
        path.addText(x, baseline, font, run.text);
        painter.strokePath(path, QPen(kOutline, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(path, color);
        x += metrics.horizontalAdvance(run.text);
    }
}

double outlinedWidth(const StyledText& runs, const QFont& font) {
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const TextRun& run : runs)
        width += run.image.isNull() ? metrics.horizontalAdvance(run.text) : metrics.height();
    return width;
}

}  // namespace

MPBarrageRender::MPBarrageRender() {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    setAccessibleName("弹幕");
}

void MPBarrageRender::start() {
    stop();
    const int rows = height() / kRowHeight;
    for (int row = 0; row < rows; ++row)
        speeds_.push_back(Random::between(kSlowest, kFastest));
}

void MPBarrageRender::stop() {
    ticker_.stop();
    sprites_.clear();
    waiting_.clear();
    speeds_.clear();
    update();
}

void MPBarrageRender::addDescriptor(MPBarrageDescriptor descriptor) {
    waiting_.push_back(std::move(descriptor));
    if (waiting_.size() > kMostWaiting)
        waiting_.pop_front();
    if (!ticker_.isRunning() && !speeds_.empty())
        ticker_.start([this](Duration) { frame(); });
}

std::vector<int> MPBarrageRender::flyingRows() const {
    std::vector<int> rows;
    for (const Sprite& sprite : sprites_)
        rows.push_back(sprite.row);
    return rows;
}

void MPBarrageRender::frame() {
    const Duration now = Clock::uptime();
    std::erase_if(sprites_, [now](const Sprite& sprite) { return now - sprite.launchedAt >= sprite.flight; });
    // One launch a frame, in the order of arrival: an item that finds no row holds back those behind it.
    if (!waiting_.empty() && launch(waiting_.front(), now))
        waiting_.pop_front();
    if (sprites_.empty() && (waiting_.empty() || speeds_.empty()))
        ticker_.stop();
    FrameClock::updateWithPicture(this);
}

bool MPBarrageRender::launch(const MPBarrageDescriptor& descriptor, Duration now) {
    const std::vector<int> rows = freeRows(descriptor.pos, now);
    if (rows.empty())
        return false;
    const int row = rows[size_t(Random::below(countOf(rows)))];
    const double speed = size_t(row) < speeds_.size() ? speeds_[size_t(row)] : kSlowest;
    QPixmap picture = pictureOf(descriptor);
    const double pictureWidth = picture.isNull() ? 0 : picture.width() / picture.devicePixelRatio();
    const auto flight = Duration(qint64(1000 * width() / speed));
    sprites_.push_back({row, std::move(picture), pictureWidth, now, flight});
    return true;
}

std::vector<int> MPBarrageRender::freeRows(MPBarrageDescriptor::Rows allowed, Duration now) const {
    const int half = trackNumber() / 2;
    const int first = allowed == MPBarrageDescriptor::Rows::LowerHalf ? half : 0;
    const int end = allowed == MPBarrageDescriptor::Rows::UpperHalf ? half : trackNumber();
    std::vector<int> rows;
    for (int row = first; row < end; ++row) {
        const bool busy = std::any_of(sprites_.begin(), sprites_.end(), [&](const Sprite& sprite) {
            return sprite.row == row && leftOf(sprite, now) + sprite.width + kFreeRowMargin > width();
        });
        if (!busy)
            rows.push_back(row);
    }
    return rows;
}

double MPBarrageRender::leftOf(const Sprite& sprite, Duration now) const {
    // From just beyond the right edge to just beyond the left, in the same time whatever the length.
    const double progress = toSeconds(now - sprite.launchedAt) / std::max(toSeconds(sprite.flight), 0.001);
    return width() - (width() + sprite.width) * std::min(progress, 1.0);
}

void MPBarrageRender::paint(QPainter& painter) {
    const Duration now = Clock::uptime();
    for (const Sprite& sprite : sprites_) {
        if (!sprite.picture.isNull())
            painter.drawPixmap(QPointF(leftOf(sprite, now), sprite.row * kRowHeight), sprite.picture);
    }
}

QPixmap MPBarrageRender::pictureOf(const MPBarrageDescriptor& descriptor) const {
    if (descriptor.attributedText.empty())
        return {};
    const double ratio = devicePixelRatioF();
    const bool outlined = descriptor.contentType == MPBarrageDescriptor::Content::OutlinedText;
    const QFont font = Fonts::regular(int(descriptor.fontSize));
    const TextLayout layout(descriptor.attributedText, {.font = font, .color = descriptor.textColor});
    const double textWidth =
        outlined ? outlinedWidth(descriptor.attributedText, font) : layout.size().width();
    QPixmap picture(QSize(int(std::ceil((textWidth + 2 * kLabelInset) * ratio)), int(kRowHeight * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (outlined) {
        const QFontMetricsF metrics(font);
        drawOutlined(painter, descriptor.attributedText, font, descriptor.textColor,
                     (kRowHeight - metrics.height()) / 2 + metrics.ascent());
    } else {
        const QPointF origin(kLabelInset, (kRowHeight - layout.size().height()) / 2);
        painter.setOpacity(0.8);
        const TextLayout shadow(descriptor.attributedText, {.font = font, .color = Qt::black});
        shadow.draw(painter, origin + QPointF(0, 1));
        painter.setOpacity(1);
        layout.draw(painter, origin);
    }
    return picture;
}

StyledText MPBarrageRender::getAttributedWithDict(const QJsonObject& command) {
    const Json json(command);
    const QString cmdid = json["cmdid"].safeString();
    if (cmdid == "chatmessage" || cmdid == "thirdchatmsg") {
        const bool manager = json["permission"].safeInteger() >= kManagerPermission;
        StyledText runs{{.text = json["fromname"].safeString() + ":",
                         .color = manager ? kManagerRed : kNameYellow,
                         .font = boldOf(14)}};
        for (TextRun& run : withEmoticons(json["content"].safeString(),
                                          manager ? kManagerRed : QColor(Qt::white), boldOf(16), 20))
            runs.push_back(std::move(run));
        return runs;
    }
    const Json data = json["data"];
    if (cmdid != "Gift.Use" || data["tid"].safeInteger() != 1)
        return {};
    const QString action =
        data["action"].safeString().isEmpty() ? QString("送") : data["action"].safeString();
    return {
        {.text = data["nickname"].safeString(), .color = kNameYellow, .font = boldOf(14)},
        {.text = QString("给主播%1").arg(action), .color = Qt::white, .font = boldOf(14)},
        {.text = QString("X%1").arg(data["count"].safeInteger()), .color = Qt::white, .font = boldOf(14)},
    };
}

QString MPBarrageRender::getGiftIcon(const QString& icon, const QString& host) {
    if (icon.isEmpty())
        return {};
    if (icon.startsWith("http"))
        return icon;
    return (host.isEmpty() ? RVAPIConfig::shared().baseUrl() + '/' : host) + icon;
}

}  // namespace rovane
