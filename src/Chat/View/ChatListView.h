#pragma once

#include "Chat/Model/ViewerStanding.h"
#include "Chat/View/RVMessage.h"
#include "Ui/Animation.h"
#include "Ui/View.h"

#include <QPointer>

#include <deque>
#include <vector>

namespace rovane {

class ListView;

}  // namespace rovane

namespace rovane {

/// Where a list puts a line's bubble and text, and how tall the row is, for a text of size (w, h).
struct ChatRowGeometry {
    QPoint bubbleOrigin;
    QSize bubblePadding;
    QPoint textOrigin;
    int rowPadding = 0;
};

/// The look of a list's rows.
struct ChatListLook {
    ChatLineStyle text;
    ChatRowGeometry geometry;
    QColor rowBackground;
    QColor bubble;
    /// A long press on a chat line acts on its sender; otherwise a tap on any line does.
    bool actsOnLongPress = false;
    /// A few lines sit on the bottom edge, next to the bar, rather than under the top edge.
    bool stacksFromBottom = false;
};

/// A chat list: lines of several kinds, newest at the bottom. It keeps a bounded history, lays each line out
/// once, and updates the list once a frame however many lines came. A frame lays out no more lines than a
/// screen can show, the oldest that wait first: a burst runs through the list over a few frames, and only
/// lines that a flood pushes out of the history before their turn go unshown.
class ChatListView : public View {
public:
    static constexpr size_t kMostLines = 500;
    /// More rows than the tallest list can show at once.
    static constexpr size_t kMostLinesAFrame = 24;

    /// Appends a row and scrolls to it.
    void addMessage(const ChatRow& row);
    void addMessageTip(const QString& text, const QColor& color);
    /// Empties the list.
    void cleanup();
    /// Whose list it is: a manager may act on the senders of other viewers' lines.
    void setStanding(const ViewerStanding& viewer) { viewer_ = viewer; }
    /// The history, newest last; the lines that the list has not shown yet, the last ones, are not laid out.
    const std::deque<RVMessage>& lines() const { return lines_; }
    /// The lines that left the history unshown, since more came than the list could show.
    qint64 droppedLines() const { return droppedLines_; }
    /// Keeps the lines clear of a strip that lies over the list's top: while it shows, they begin below it.
    /// Of several such strips, the lowest that shows counts.
    void keepClearOf(QWidget* strip);

protected:
    explicit ChatListView(ChatListLook look);
    void layoutChildren() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// A press on a line, by tap or long press as the list decides.
    void offerActionsOnSender(const RVMessage& line);
    ListView* list() const { return list_; }
    const ChatListLook& look() const { return look_; }

private:
    void append(RVMessage line);
    void showWaitingLines();
    /// Lays out the oldest lines that wait, `most` of them at most, to the list's width.
    void showOldestWaiting(size_t most);
    void countDropped();
    void showLines();
    /// Sets the space above the first line: room for the strip on top, and for lines stacked on the bottom.
    void keepLinesOnBottom();
    double rowHeight(const RVMessage& line) const;

    ChatListLook look_;
    ViewerStanding viewer_;
    ListView* list_;
    std::vector<QPointer<QWidget>> topStrips_;
    std::deque<RVMessage> lines_;
    /// Lines came while the list was hidden.
    bool linesWaiting_ = false;
    /// The lines laid out and shown: the history's first ones; those after them wait.
    size_t shownLines_ = 0;
    /// The width that the history was last laid out to.
    int linesWidth_ = 0;
    qint64 droppedLines_ = 0;
    FrameTicker nextFrame_{FrameTicker::Motion::Settling};
};

/// The game room's chat list: light rows with white bubbles; a tap on a line acts on its sender.
class RVBarrageView : public ChatListView {
public:
    RVBarrageView();
};

/// The chat list that lies over a portrait room's video: dark bubbles that fade out at the top; a long press
/// on a chat line acts on its sender.
class MPBarrageView : public ChatListView {
public:
    MPBarrageView();
    /// Whether lines fade out at the top edge: only once some are scrolled away above it.
    bool isTopFaded() const { return topFaded_; }

protected:
    void layoutChildren() override;

private:
    void refreshFade();

    bool topFaded_ = false;
};

}  // namespace rovane
