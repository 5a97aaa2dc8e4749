#pragma once

#include "Chat/Model/RVEmojiFile.h"
#include "Ui/View.h"

namespace rovane {

class Button;
class PageDots;
class ScrollView;

/// The emoticon keyboard: every pack side by side in one paging strip, a bar of pack buttons and "发送".
class RVEmojiView : public View {
    Q_OBJECT

public:
    static constexpr int kHeight = 205;

    explicit RVEmojiView(int width);

    /// The mascots that the viewer may send; 0 locks the pack.
    void setFnUnlockCode(qint64 code);
    qint64 fnUnlockCode() const { return fnUnlockCode_; }

signals:
    void emojiChosen(const RVEmoji& emoji);
    void deletePressed();
    void sendPressed();
    /// 0 opens the mascots' introduction, 1 the page that unlocks them.
    void goType(int type);

protected:
    void layoutChildren() override;

private:
    struct PackPlace {
        double start = 0;
        double end = 0;
        Button* button = nullptr;
        View* unlock = nullptr;
        std::vector<Button*> emojis;
    };

    void layOut(size_t packIndex);
    void addEmoji(PackPlace& place, const RVEmoji& emoji, QRectF frame, bool mascot);
    void addUnlockView(PackPlace& place);
    void choose(size_t packIndex, bool fromScroll);
    void scrolled(double offset);
    void tapped(const RVEmoji& emoji, bool mascot);
    void showNameOf(const RVEmoji& emoji);
    RVEmojiM& pack(size_t index) const;

    int width_;
    ScrollView* strip_;
    PageDots* dots_;
    View* bottom_;
    View* packBar_;
    Button* send_;
    std::vector<PackPlace> places_;
    size_t current_ = 0;
    double previousOffset_ = 0;
    qint64 fnUnlockCode_ = 0;
};

}  // namespace rovane
