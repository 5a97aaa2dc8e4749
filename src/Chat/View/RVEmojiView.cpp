#include "Chat/View/RVEmojiView.h"

#include "Chat/View/ChatStyles.h"
#include "Common/View/Palette.h"
#include "Platform/Clock.h"
#include "Ui/Button.h"
#include "Ui/Gestures.h"
#include "Ui/Label.h"
#include "Ui/PageDots.h"
#include "Ui/ScrollView.h"

namespace rovane {
namespace {

namespace looks = ChatStyles::EmojiPanel;

/// How long a pressed emoticon's name stays before it fades.
constexpr Duration kNameShown = 500ms;

}  // namespace

RVEmojiView::RVEmojiView(int width)
    : width_(width),
      strip_(add<ScrollView>(Qt::Horizontal)),
      dots_(add<PageDots>(ChatStyles::pageDot, ChatStyles::currentPageDot)),
      bottom_(add<View>()),
      packBar_(bottom_->add<View>()),
      send_(bottom_->add<Button>("发送", ChatStyles::emojiSend)) {
    setBackground(ChatStyles::keyboardPanel);
    strip_->setPaging(true);
    bottom_->setBackground(Colors::surface);
    send_->setFill(Colors::accent);
    send_->onClick([this] { emit sendPressed(); });
    dots_->setTouchPolicy(TouchPolicy::Ignores);
    connect(strip_, &ScrollView::scrolled, this, [this](double offset) { scrolled(offset); });

    places_.resize(RVEmojiFile::shared().emojiModels().size());
    for (size_t index = 0; index < places_.size(); ++index) {
        places_[index].start = index == 0 ? 0 : places_[index - 1].end;
        layOut(index);
        Button* button = packBar_->add<Button>(Icon{pack(index).image, pack(index).name});
        button->setPictureSize({30, 30});
        button->onClick([this, index] { choose(index, false); });
        places_[index].button = button;
    }
    setFnUnlockCode(0);
    if (!places_.empty())
        choose(0, false);
}

RVEmojiM& RVEmojiView::pack(size_t index) const {
    return RVEmojiFile::shared().emojiModels()[index];
}

void RVEmojiView::layoutChildren() {
    place(strip_).left(0).top(0).width(width_).height(looks::stripHeight);
    place(dots_).left(0).top(146).width(width_).height(24);
    place(bottom_).left(0).top(looks::barTop).width(width_).height(looks::barHeight);
    place(send_).right(0).top(0).width(looks::sendWidth).height(looks::barHeight);
    place(packBar_).left(0).top(0).width(width_ - looks::sendWidth).height(looks::barHeight);
    for (size_t index = 0; index < places_.size(); ++index)
        place(places_[index].button)
            .left(double(index) * looks::packButtonWidth)
            .top(0)
            .width(looks::packButtonWidth)
            .height(looks::barHeight);
    strip_->setContentLength(places_.empty() ? 0 : places_.back().end);
}

void RVEmojiView::layOut(size_t packIndex) {
    PackPlace& place = places_[packIndex];
    const RVEmojiM& emojis = pack(packIndex);
    const RVEmojiNorms norms = emojis.norms();
    const int perRow = emojis.countOneLine(width_);
    const int perPage = emojis.countOnePage(width_);
    const double gap = (width_ - 2 * norms.spaceBoard - norms.boardWH * perRow) / std::max(perRow - 1, 1);
    const double column = norms.boardWH + gap;
    const double row = norms.boardWH + norms.spaceVerticalityMin;
    const bool mascot = emojis.type == EmojiPackKind::Mascots;
    const int pages = emojis.countPageAll(width_);
    place.end = place.start + pages * width_;
    for (int index = 0; index < int(emojis.icons.size()); ++index) {
        const int page = index / perPage;
        const int slot = index % perPage;
        const QPointF origin(place.start + norms.spaceBoard + (slot % perRow) * column + page * width_,
                             norms.spaceBoard + (slot / perRow) * row);
        addEmoji(place, emojis.icons[size_t(index)], {origin, QSizeF(norms.boardWH, norms.boardWH)}, mascot);
    }
    if (emojis.type == EmojiPackKind::Icons) {
        for (int page = 0; page < pages; ++page) {
            auto* erase = strip_->content()->add<Button>(Icon{"btn_del", "删除"});
            erase->setPicture("btn_del_pressed", Button::Pressed);
            erase->setPictureSize(QSize(int(norms.boardWH), int(norms.boardWH)));
            erase->setFrame(QRectF(place.start + norms.spaceBoard + (perRow - 1) * column + page * width_,
                                   norms.spaceBoard + (norms.lines - 1) * row, norms.boardWH, norms.boardWH)
                                .toRect());
            erase->onClick([this] { emit deletePressed(); });
        }
    }
    if (mascot)
        addUnlockView(place);
}

void RVEmojiView::addEmoji(PackPlace& place, const RVEmoji& emoji, QRectF frame, bool mascot) {
    auto* button = strip_->content()->add<Button>(Icon{emoji.emojiImage, emoji.emojiName});
    button->setPictureSize(frame.size().toSize());
    button->setFrame(frame.toRect());
    button->onClick([this, emoji, mascot] { tapped(emoji, mascot); });
    button->onLongPress([this, emoji](const Drag& drag) {
        if (drag.phase == Drag::Phase::Began)
            showNameOf(emoji);
    });
    place.emojis.push_back(button);
}

void RVEmojiView::addUnlockView(PackPlace& place) {
    place.unlock = strip_->content()->add<View>();
    place.unlock->setBackground(ChatStyles::keyboardPanel);
    place.unlock->setFrame(QRect(int(place.start), 0, width_, looks::stripHeight));
    auto* introduction = place.unlock->add<Button>(Icon{"pic_emoji", "小凡表情"});
    introduction->setPictureSize({200, 110});
    introduction->setFrame(QRect((width_ - 200) / 2, 20, 200, 110));
    introduction->onClick([this] { emit goType(0); });
    auto* unlock = place.unlock->add<Button>(Icon{"pic_emoji_add", "解锁小凡表情"});
    unlock->setPictureSize({110, 30});
    unlock->setFrame(QRect((width_ - 110) / 2, 132, 110, 30));
    unlock->onClick([this] { emit goType(1); });
}

void RVEmojiView::setFnUnlockCode(qint64 code) {
    fnUnlockCode_ = code;
    const auto mascots = std::find_if(places_.begin(), places_.end(), [this](const PackPlace& place) {
        return pack(size_t(&place - places_.data())).type == EmojiPackKind::Mascots;
    });
    if (mascots == places_.end())
        return;
    RVEmojiM& emojis = pack(size_t(mascots - places_.begin()));
    emojis.isLocked = code == 0;
    mascots->unlock->setVisible(emojis.isLocked);
    mascots->end = mascots->start + (emojis.isLocked ? 1 : emojis.countPageAll(width_)) * width_;
    for (size_t index = 0; index < mascots->emojis.size(); ++index) {
        const RVEmoji& emoji = emojis.icons[index];
        const bool unlocked = (code & integerValue(emoji.emojiCode)) != 0;
        mascots->emojis[index]->setVisible(!emojis.isLocked);
        mascots->emojis[index]->setPicture(emoji.emojiImage + (unlocked ? "_unlock" : ""));
    }
    if (current_ == size_t(mascots - places_.begin()))
        choose(current_, true);
    setNeedsLayout();
}

void RVEmojiView::choose(size_t packIndex, bool fromScroll) {
    const RVEmojiM& emojis = pack(packIndex);
    for (size_t index = 0; index < places_.size(); ++index)
        places_[index].button->setFill(index == packIndex ? ChatStyles::keyboardPanel : Qt::transparent);
    send_->setEnabled(!emojis.isLocked);
    send_->setFill(emojis.isLocked ? ChatStyles::lockedSend : Colors::accent);
    send_->setVisible(emojis.type != EmojiPackKind::Chartlets);
    dots_->setCount(emojis.isLocked ? 0 : emojis.countPageAll(width_));
    dots_->setVisible(emojis.countPageAll(width_) > 1);
    if (!fromScroll) {
        strip_->scrollTo(places_[packIndex].start);
        previousOffset_ = places_[packIndex].start;
        dots_->setCurrent(0);
    }
    current_ = packIndex;
}

void RVEmojiView::scrolled(double offset) {
    if (offset > previousOffset_ && current_ + 1 < places_.size() &&
        std::abs(places_[current_ + 1].start - offset) < 10)
        choose(current_ + 1, true);
    else if (offset < previousOffset_ && current_ > 0 &&
             std::abs(places_[current_ - 1].end - offset - width_) < 10)
        choose(current_ - 1, true);
    dots_->setCurrent(int((offset - places_[current_].start) / width_ + 0.5));
    previousOffset_ = offset;
}

void RVEmojiView::tapped(const RVEmoji& emoji, bool mascot) {
    if (mascot && (integerValue(emoji.emojiCode) & fnUnlockCode_) == 0)
        emit goType(1);
    else
        emit emojiChosen(emoji);
}

void RVEmojiView::showNameOf(const RVEmoji& emoji) {
    // The name rises from the panel's top to above the keyboard that holds the panel. A view shows nothing
    // beyond its own frame, so the name lives in the keyboard's parent.
    QWidget* keyboard = parentWidget();
    auto* host = qobject_cast<View*>(keyboard->parentWidget());
    if (!host)
        return;
    const QPoint start = mapTo(host, QPoint((width_ - looks::nameWidth) / 2, 0));
    const int end = keyboard->mapTo(host, QPoint()).y() - looks::nameRise;
    auto* name = host->add<Label>(emoji.emojiName, ChatStyles::emojiName, Qt::AlignCenter);
    name->setBackground(Colors::secondaryText);
    name->setCornerRadius(10);
    name->setFrame(QRect(start, QSize(looks::nameWidth, looks::nameHeight)));
    name->setOpacity(0.1);
    name->fadeTo(1, 400ms);
    name->slideTo({0, end - start.y()}, 400ms, [name] {
        Clock::after(kNameShown, name, [name] { name->fadeTo(0, 300ms, [name] { name->dispose(); }); });
    });
}

}  // namespace rovane
