#pragma once

#include "Chat/Model/ChatRow.h"
#include "Chat/View/ChatStyles.h"
#include "Gift/Model/GiftCommands.h"
#include "Ui/Animation.h"
#include "Ui/TextLayout.h"
#include "Ui/View.h"

#include <deque>

namespace rovane {

/// One item for the flying barrage.
struct MPBarrageDescriptor {
    enum class Rows { UpperHalf = 0, All = 1, LowerHalf = 2 };
    enum class Content { OutlinedText = 0, RichText = 1 };

    Rows pos = Rows::All;
    Content contentType = Content::OutlinedText;
    double fontSize = ChatStyles::flyingLine.size;
    QColor textColor = ChatStyles::flyingLine.colour;
    StyledText attributedText;
};

/// Lines that fly over the video from the right edge to the left, in rows 30 points high. One view paints
/// them all from pictures made once per line, on the frame clock, which stops when nothing flies.
class MPBarrageRender : public View {
public:
    static constexpr int kRowHeight = 30;
    /// The newest are kept when more wait.
    static constexpr size_t kMostWaiting = 1000;

    MPBarrageRender();

    /// Forgets everything, takes the rows from the present height and draws a speed for each.
    void start();
    void stop();
    void addDescriptor(MPBarrageDescriptor descriptor);
    /// While something lies over the top or the bottom of the layer (the player's bars), the rows that reach
    /// into those strips take no new line and hide what still flies in them. Zero and zero gives all rows
    /// back.
    void keepClear(int top, int bottom);

    int trackNumber() const { return countOf(speeds_); }
    size_t flyingCount() const { return sprites_.size(); }
    size_t waitingCount() const { return waiting_.size(); }
    bool isMoving() const { return ticker_.isRunning(); }
    /// The rows of the items in flight, oldest first.
    std::vector<int> flyingRows() const;
    /// The rows that lines may fly in and be seen now, as a band of the layer.
    QRect openBand() const;

    /// What a chat line says as it flies over the portrait room.
    static StyledText flyingLine(const ChatRow& line);
    /// What a gift says as it flies over the portrait room; nothing for a kind that does not fly.
    static StyledText flyingGift(const GiftGiven& gift);
    static QString getGiftIcon(const QString& icon, const QString& host);

protected:
    void paint(QPainter& painter) override;

private:
    struct Sprite {
        int row;
        QPixmap picture;
        double width;
        Duration launchedAt;
        Duration flight;
    };

    void frame();
    bool launch(const MPBarrageDescriptor& descriptor, Duration now);
    std::vector<int> freeRows(MPBarrageDescriptor::Rows allowed, Duration now) const;
    double leftOf(const Sprite& sprite, Duration now) const;
    QPixmap pictureOf(const MPBarrageDescriptor& descriptor) const;

    bool isOpen(int row) const;

    int clearTop_ = 0;
    int clearBottom_ = 0;
    std::vector<double> speeds_;
    std::deque<MPBarrageDescriptor> waiting_;
    std::deque<Sprite> sprites_;
    FrameTicker ticker_;
};

}  // namespace rovane
