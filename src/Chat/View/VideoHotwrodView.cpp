#include "Chat/View/VideoHotwrodView.h"

#include "Chat/View/ChatStyles.h"
#include "Ui/ListView.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = ChatStyles::HotWords;

constexpr Duration kSlide = 300ms;

class VideoHotwordCell : public View {
public:
    void setPhrase(const QString& phrase) {
        phrase_ = phrase;
        update();
    }
    QString spokenText() const override { return phrase_; }

protected:
    void layoutChildren() override { place(line_).fillWidth().bottom().height(1); }

    void paint(QPainter& painter) override {
        // The phrase turns to the accent while the finger is on it.
        painter.setFont(Fonts::of(ChatStyles::hotWord));
        painter.setPen(isPressed() ? Colors::accent : Colors::secondaryText);
        painter.drawText(rect(), Qt::AlignCenter, phrase_);
    }

private:
    QString phrase_;
    View* line_ = add<View>(Colors::white(0.1));
};

}  // namespace

VideoHotwrodView::VideoHotwrodView() : tableView_(add<ListView>()) {
    tableView_->setBackground(Colors::black(0.7));
    tableView_->setSections({{
        .count = countOf(phrases()),
        .rowLength = looks::phraseRowHeight,
        .footer = {.length = looks::footerHeight},
        .cells = cellsOf<VideoHotwordCell>(
            [](VideoHotwordCell& cell, int row) { cell.setPhrase(phrases()[row]); }),
        .selected =
            [this](int row) {
                hide();
                emit hotwordClick(phrases()[row]);
            },
    }});
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    View::hide();
}

const QStringList& VideoHotwrodView::phrases() {
    static const QStringList list{"6666666666",    "2333333333", "哈哈哈哈哈哈",   "求BGM",
                                  "BGM爱的供养！", "110",        "我已经报警了！", "主播约吗？",
                                  "瞬间爆炸！",    "标准结局",   "送送送！",       "不作死就不会死",
                                  "这局我看过",    "缘分补刀",   "这游戏太难了"};
    return list;
}

void VideoHotwrodView::layoutChildren() {
    place(tableView_).left(0).top(0).width(looks::listWidth).fillHeight();
}

void VideoHotwrodView::show() {
    isShow_ = true;
    View::show();
    tableView_->setTranslation({-looks::listWidth, 0});
    tableView_->slideTo({0, 0}, kSlide);
}

void VideoHotwrodView::hide() {
    tableView_->slideTo({-looks::listWidth, 0}, kSlide, [this] {
        View::hide();
        isShow_ = false;
    });
}

}  // namespace rovane
