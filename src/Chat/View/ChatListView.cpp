#include "Chat/View/ChatListView.h"

#include "Chat/Model/ChatConnection.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/View/ChatStyles.h"
#include "Chat/View/RVSendNoticeView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Palette.h"
#include "Ui/ActionSheet.h"
#include "Ui/Gestures.h"
#include "Ui/ListView.h"
#include "Ui/Pictures.h"
#include "Ui/Trace.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = ChatStyles::ChatList;

constexpr int kMuteToday = 1;
constexpr int kMuteForEver = 2;

/// One line: its bubble and its finished text, drawn as they are.
class ChatLineCell : public View {
public:
    ChatLineCell() { setTouchPolicy(TouchPolicy::TakesIfListening); }

    void setLine(const RVMessage& line, const ChatListLook* look) {
        // A copy, cheap since its layouts are shared: the history may drop the line before the list is
        // next described.
        line_ = line;
        look_ = look;
        update();
    }
    QString spokenText() const override { return line_.text.trimmed(); }

protected:
    void paint(QPainter& painter) override {
        if (!line_.textLayout)
            return;
        const ChatRowGeometry& geometry = look_->geometry;
        const QSizeF text = line_.size();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look_->bubble);
        painter.drawRoundedRect(QRectF(geometry.bubbleOrigin, text + QSizeF(geometry.bubblePadding)),
                                looks::bubbleRadius, looks::bubbleRadius);
        if (line_.shadowLayout) {
            painter.setOpacity(ChatStyles::chatLineShadow.opacity);
            painter.drawImage(geometry.textOrigin - QPointF(looks::shadowMargin, looks::shadowMargin),
                              shadow());
            painter.setOpacity(1);
        }
        line_.textLayout->draw(painter, geometry.textOrigin);
    }

private:
    /// Made when a line is first painted, and kept while the cell shows it.
    const QImage& shadow() {
        const double ratio = devicePixelRatioF();
        if (shadowOf_ == line_.shadowLayout.get() && shadow_.devicePixelRatio() == ratio)
            return shadow_;
        const QSizeF area = line_.size() + QSizeF(2 * looks::shadowMargin, 2 * looks::shadowMargin);
        QImage shape((area * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        shape.setDevicePixelRatio(ratio);
        shape.fill(Qt::transparent);
        {
            QPainter painter(&shape);
            painter.setRenderHint(QPainter::Antialiasing);
            line_.shadowLayout->draw(painter,
                                     QPointF(looks::shadowMargin, looks::shadowMargin) + looks::shadowOffset);
        }
        shadow_ = ChatStyles::castShadow(shape, ChatStyles::chatLineShadow);
        shadowOf_ = line_.shadowLayout.get();
        return shadow_;
    }

    RVMessage line_;
    QImage shadow_;
    const TextLayout* shadowOf_ = nullptr;
    const ChatListLook* look_ = nullptr;
};

void sendOrTell(bool sent) {
    if (!sent)
        CommonFunc::showTip("聊天服务器未连接");
}

void mute(const ChatRow& row, int type) {
    sendOrTell(ChatLines::sendMute(
        ChatConnection::shared(),
        {.type = type, .uid = row.senderUid, .ip = row.ip, .name = row.senderName, .line = row.text}));
}

ChatListLook gameRoomLook() {
    return {
        .text = {.nameColor = Colors::accent,
                 .textColor = Colors::text,
                 .systemColor = Colors::secondaryText,
                 .giftColor = ChatStyles::chatGiftOnLight,
                 .textInset = 40,
                 .greeting = "亲爱的%1,欢迎来到%2的直播间"},
        .geometry = {.bubbleOrigin = {10, 4},
                     .bubblePadding = {20, 10},
                     .textOrigin = {20, 9},
                     .rowPadding = 18},
        .rowBackground = Colors::pageBackground,
        .bubble = Colors::surface,
    };
}

ChatListLook overVideoLook() {
    return {
        .text = {.nameColor = ChatStyles::chatName,
                 .textColor = Colors::textOnDark,
                 .systemColor = ChatStyles::chatSystem,
                 .giftColor = ChatStyles::chatGift,
                 .textInset = 10,
                 .shadow = true},
        .geometry = {.bubbleOrigin = {0, 2},
                     .bubblePadding = {10, 10},
                     .textOrigin = {5, 7},
                     .rowPadding = 14},
        .rowBackground = Qt::transparent,
        .bubble = Colors::black(0.2),
        .actsOnLongPress = true,
        .stacksFromBottom = true,
    };
}

}  // namespace

ChatListView::ChatListView(ChatListLook look) : look_(std::move(look)), list_(add<ListView>()) {
    setBackground(look_.rowBackground);
    setAccessibleName("聊天");
}

void ChatListView::layoutChildren() {
    place(list_).fill();
    keepLinesOnBottom();
    if (isVisible())
        showWaitingLines();
}

void ChatListView::showEvent(QShowEvent* event) {
    View::showEvent(event);
    showWaitingLines();
}

void ChatListView::addMessage(const ChatRow& row) {
    append(RVMessage::waiting(row));
}

void ChatListView::addMessageTip(const QString& text, const QColor& color) {
    append(RVMessage::waiting(ChatRow::tip(text, color)));
}

void ChatListView::showWaitingLines() {
    // Lines that came while the list was hidden, before it had its width or while it had another: the
    // whole history is shown once. Lines that come while it shows wait for the frame.
    const bool waited = std::exchange(linesWaiting_, false);
    if (!waited && width() == linesWidth_)
        return;
    if (width() != linesWidth_) {
        for (size_t index = 0; index < shownLines_; ++index)
            lines_[index] = RVMessage::make(lines_[index].row, width(), look_.text);
    }
    linesWidth_ = width();
    showOldestWaiting(kMostLines);
    showLines();
}

void ChatListView::showOldestWaiting(size_t most) {
    const size_t shown = std::min(lines_.size(), shownLines_ + most);
    for (; shownLines_ < shown; ++shownLines_)
        lines_[shownLines_] = RVMessage::make(lines_[shownLines_].row, width(), look_.text);
}

void ChatListView::countDropped() {
    ++droppedLines_;
    Trace::addToCounter("chat-lines-dropped", 1);
}

void ChatListView::cleanup() {
    lines_.clear();
    shownLines_ = 0;
    nextFrame_.stop();
    showLines();
}

void ChatListView::append(RVMessage line) {
    lines_.push_back(std::move(line));
    if (lines_.size() > kMostLines) {
        // The oldest line leaves the history; one that never showed was outrun by those after it.
        if (shownLines_ > 0)
            --shownLines_;
        else
            countDropped();
        lines_.pop_front();
    }
    if (!isVisible()) {
        linesWaiting_ = true;
        return;
    }
    if (!nextFrame_.isRunning())
        nextFrame_.start([this](Duration) {
            showOldestWaiting(kMostLinesAFrame);
            showLines();
            if (shownLines_ == lines_.size())
                nextFrame_.stop();
        });
}

void ChatListView::showLines() {
    list_->setSections({{
        .count = int(shownLines_),
        .rowLengthAt = [this](int row) { return rowHeight(lines_[size_t(row)]); },
        .cells = cellsOf<ChatLineCell>([this](ChatLineCell& cell, int row) {
            cell.setLine(lines_[size_t(row)], &look_);
            if (look_.actsOnLongPress)
                cell.onLongPress([this, row](const Drag& drag) {
                    if (drag.phase == Drag::Phase::Began && size_t(row) < lines_.size())
                        offerActionsOnSender(lines_[size_t(row)]);
                });
        }),
        .selected = look_.actsOnLongPress ? std::function<void(int)>()
                                          : [this](int row) { offerActionsOnSender(lines_[size_t(row)]); },
    }});
    keepLinesOnBottom();
    list_->scrollToEnd();
}

void ChatListView::keepClearOf(QWidget* strip) {
    topStrips_.emplace_back(strip);
    strip->installEventFilter(this);
    keepLinesOnBottom();
}

bool ChatListView::eventFilter(QObject* watched, QEvent* event) {
    if (std::ranges::find(topStrips_, watched) != topStrips_.end() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::Resize ||
         event->type() == QEvent::Move))
        keepLinesOnBottom();
    return View::eventFilter(watched, event);
}

void ChatListView::keepLinesOnBottom() {
    double strip = 0;
    for (const QWidget* shown : topStrips_) {
        if (shown && shown->isVisibleTo(this))
            strip = std::max(strip, shown->geometry().bottom() + 1.0);
    }
    const double stacked =
        look_.stacksFromBottom ? std::max(0.0, list_->height() - list_->contentLength()) : 0;
    const double leading = std::max(strip, stacked);
    if (leading != list_->leadingInset())
        list_->setInsets(leading, 0);
}

double ChatListView::rowHeight(const RVMessage& line) const {
    return std::ceil(line.size().height()) + look_.geometry.rowPadding;
}

void ChatListView::offerActionsOnSender(const RVMessage& line) {
    const qint64 mine = viewer_.fansPermission;
    const ChatRow& row = line.row;
    const bool someoneElse = integerValue(row.senderUid) > 0 && row.senderUid != viewer_.uid;
    if (row.kind != ChatLineKind::Chat || !viewer_.isManager() || !someoneElse || row.permission >= mine)
        return;
    std::vector<Choice> choices{
        {"发送通知", [row] { RVSendNoticeView::show(row.senderUid); }},
        {"今日禁言", [row] { mute(row, kMuteToday); }},
        {"永久禁言", [row] { mute(row, kMuteForEver); }},
    };
    if (mine >= ViewerStanding::kAnchorPermission)
        choices.push_back(
            {"设为房管",
             [row] { sendOrTell(ChatLines::sendAppointManager(ChatConnection::shared(), row.senderUid)); }});
    ActionSheet::show(QString("对'%1'进行操作").arg(line.senderName()), std::move(choices));
}

RVBarrageView::RVBarrageView() : ChatListView(gameRoomLook()) {}

MPBarrageView::MPBarrageView() : ChatListView(overVideoLook()) {
    connect(list(), &ScrollView::scrolled, this, [this] { refreshFade(); });
    refreshFade();
}

void MPBarrageView::layoutChildren() {
    ChatListView::layoutChildren();
    refreshFade();
}

void MPBarrageView::refreshFade() {
    // The bottom edge never fades: the newest line is always read whole.
    topFaded_ = list()->offset() > list()->minOffset();
    list()->setFadedEdge(Qt::TopEdge, topFaded_ ? qRound(list()->height() * looks::gradientLengthFactor) : 0);
}

}  // namespace rovane
