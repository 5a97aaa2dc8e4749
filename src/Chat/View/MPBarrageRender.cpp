#include "Chat/View/MPBarrageRender.h"

#include "App/State/RVAPIConfig.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/View/ChatStyles.h"
#include "Chat/View/RVMessage.h"
#include "Common/View/Palette.h"
#include "Platform/Random.h"
#include "Records/Json.h"
#include "Ui/Pictures.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = ChatStyles::FlyingLines;

constexpr int kSlowest = 50;
constexpr int kFastest = 79;

/// Text with a rim, so that it reads over any picture: dark, unless the text is so dark that a light rim
/// sets it off better.
void drawOutlined(QPixmap& picture, const StyledText& runs, const QFont& font, const QColor& color,
                  double baseline) {
    QImage text(picture.size(), QImage::Format_ARGB32_Premultiplied);
    text.setDevicePixelRatio(picture.devicePixelRatio());
    text.fill(Qt::transparent);
    const QFontMetricsF metrics(font);
    std::vector<std::pair<QRectF, QPixmap>> images;
    {
        QPainter painter(&text);
        painter.setFont(font);
        painter.setPen(color);
        double x = looks::labelInset;
        for (const TextRun& run : runs) {
            if (!run.image.isNull()) {
                const double side = metrics.height();
                images.emplace_back(QRectF(x, baseline - metrics.ascent(), side, side), run.image);
                x += side;
                continue;
            }
            painter.drawText(QPointF(x, baseline), run.text);
            x += metrics.horizontalAdvance(run.text);
        }
    }
    QImage rim = text;
    {
        QPainter painter(&rim);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(QPoint(), rim.size()), Colors::rimFor(color, ChatStyles::flyingOutline));
    }
    QPainter painter(&picture);
    painter.drawImage(QPoint(), grown(rim, looks::rimWidth));
    painter.drawImage(QPoint(), text);
    for (const auto& [box, image] : images)
        painter.drawPixmap(box, image, image.rect());
}

double outlinedWidth(const StyledText& runs, const QFont& font) {
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const TextRun& run : runs)
        width += run.image.isNull() ? metrics.horizontalAdvance(run.text) : metrics.height();
    return width;
}

/// A transparent picture of a row, as wide as the text with room either side.
QPixmap blankRow(double textWidth, double ratio) {
    QPixmap picture(QSize(int(std::ceil((textWidth + 2 * looks::labelInset) * ratio)),
                          int(MPBarrageRender::kRowHeight * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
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

void MPBarrageRender::keepClear(int top, int bottom) {
    if (top == clearTop_ && bottom == clearBottom_)
        return;
    clearTop_ = std::max(top, 0);
    clearBottom_ = std::max(bottom, 0);
    update();
}

bool MPBarrageRender::isOpen(int row) const {
    return row * kRowHeight >= clearTop_ && (row + 1) * kRowHeight <= height() - clearBottom_;
}

QRect MPBarrageRender::openBand() const {
    // Whole rows only: a line cut through its middle by a bar's edge reads worse than one that is gone.
    const int first = (clearTop_ + kRowHeight - 1) / kRowHeight;
    const int end = (height() - clearBottom_) / kRowHeight;
    return QRect(0, first * kRowHeight, width(), std::max(end - first, 0) * kRowHeight);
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
            return sprite.row == row && leftOf(sprite, now) + sprite.width + looks::freeRowMargin > width();
        });
        if (!busy && isOpen(row))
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
    if (clearTop_ > 0 || clearBottom_ > 0)
        painter.setClipRect(openBand());
    for (const Sprite& sprite : sprites_) {
        if (!sprite.picture.isNull())
            painter.drawPixmap(QPointF(leftOf(sprite, now), sprite.row * kRowHeight), sprite.picture);
    }
}

QPixmap MPBarrageRender::pictureOf(const MPBarrageDescriptor& descriptor) const {
    const StyledText& runs = descriptor.attributedText;
    if (runs.empty())
        return {};
    const QFont font = Fonts::of(ChatStyles::flyingLine.at(int(descriptor.fontSize)));
    if (descriptor.contentType == MPBarrageDescriptor::Content::OutlinedText) {
        QPixmap picture = blankRow(outlinedWidth(runs, font), devicePixelRatioF());
        const QFontMetricsF metrics(font);
        drawOutlined(picture, runs, font, descriptor.textColor,
                     (kRowHeight - metrics.height()) / 2 + metrics.ascent());
        return picture;
    }
    const TextLayout layout(runs, {.font = font, .color = descriptor.textColor});
    QPixmap picture = blankRow(layout.size().width(), devicePixelRatioF());
    const QPointF origin(looks::labelInset, (kRowHeight - layout.size().height()) / 2);
    QImage shadow(picture.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(picture.devicePixelRatio());
    shadow.fill(Qt::transparent);
    {
        QPainter painter(&shadow);
        painter.setRenderHint(QPainter::Antialiasing);
        TextLayout(shadowOf(runs), {.font = font}).draw(painter, origin + QPointF(0, 1));
    }
    shadow = ChatStyles::castShadow(shadow, ChatStyles::flyingLineShadow);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(ChatStyles::flyingLineShadow.opacity);
    painter.drawImage(QPoint(), shadow);
    painter.setOpacity(1);
    layout.draw(painter, origin);
    return picture;
}

StyledText MPBarrageRender::flyingLine(const ChatRow& line) {
    const bool manager = line.permission >= kManagerPermission;
    StyledText runs{{.text = line.senderName + ":",
                     .color = manager ? RVChatMessage::managerColour : ChatStyles::viewerName,
                     .font = Fonts::of(ChatStyles::flyingName)}};
    for (TextRun& run : withEmoticons(line.text, manager ? RVChatMessage::managerColour : Colors::textOnDark,
                                      Fonts::of(ChatStyles::flyingText), looks::emoticonSide))
        runs.push_back(std::move(run));
    return runs;
}

StyledText MPBarrageRender::flyingGift(const GiftGiven& gift) {
    if (gift.kind != GiftGiven::kFlyingKind)
        return {};
    const QString action = gift.action.isEmpty() ? QString("送") : gift.action;
    return {
        {.text = gift.nickname, .color = ChatStyles::viewerName, .font = Fonts::of(ChatStyles::flyingName)},
        {.text = QString("给主播%1").arg(action),
         .color = Colors::textOnDark,
         .font = Fonts::of(ChatStyles::flyingName)},
        {.text = QString("X%1").arg(gift.count),
         .color = Colors::textOnDark,
         .font = Fonts::of(ChatStyles::flyingName)},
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
