#include "Chat/View/RVKeyboardView.h"

#include "Chat/View/ChatStyles.h"
#include "Chat/View/RVEmojiView.h"
#include "Chat/View/RVMoreView.h"
#include "Ui/Button.h"
#include "Ui/Screen.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

namespace looks = ChatStyles::Keyboard;

constexpr Duration kMove = 250ms;

Button* barButton(View* bar, const QString& picture, const QString& name) {
    auto* button = bar->add<Button>(Icon{picture, name});
    button->setPictureSize({looks::buttonSide, looks::buttonSide});
    return button;
}

}  // namespace

RVKeyboardView::RVKeyboardView()
    : topView_(add<View>()),
      emoji_(barButton(topView_, "ic_liaotian_biaoqing_normal", "表情")),
      textField_(topView_->add<TextField>("加入我凡弹幕大军吧~", ChatStyles::input)),
      gift_(barButton(topView_, "ic_liaotian_liwu_normal", "礼物")),
      more_(barButton(topView_, "ic_liaotian_more_normal", "更多")),
      emojiView_(add<RVEmojiView>(std::min(Screen::current().width(), Screen::current().height()))),
      moreView_(add<RVMoreView>()),
      moreDot_(topView_->add<View>(Colors::warning)),
      separator_(topView_->add<Hairline>()) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    topView_->setBackground(Colors::surface);
    emoji_->setPicture("ic_jianpan_normal", Button::Selected);
    gift_->setPicture("ic_liaotian_liwu_pressed", Button::Pressed);
    more_->setPicture("ic_guanbigengduo_normal", Button::Selected);
    moreView_->hide();
    moreDot_->setCornerRadius(looks::dotSide / 2.0);
    moreDot_->setTouchPolicy(TouchPolicy::Ignores);
    moreDot_->hide();
    textField_->setBackground(Colors::pageBackground);
    textField_->setBorder(Colors::separator);
    textField_->setCornerRadius(Metrics::cornerRadius);
    textField_->setPadding(5);
    emoji_->onClick([this] { toggleEmoticons(); });
    gift_->onClick([this] {
        // Pressed again while chosen, it only asks for the gifts once more.
        if (!gift_->isSelected()) {
            choose(gift_);
            showPanel(nullptr);
            setState(State::Idle);
        }
        emit keyboardViewType(Kind::Gift);
    });
    more_->onClick([this] { toggleMore(); });
    connect(moreView_, &RVMoreView::moreViewType, this, [this](RVMoreView::Item item) {
        tapAction();
        emit otherType(item);
    });
    // The return key hands the line over and puts the typing away; the bar goes back to the bottom. On an
    // empty field it does nothing, and the typing goes on.
    connect(textField_, &TextField::submitted, this, [this] {
        if (textField_->text().isEmpty())
            return;
        textField_->endEditing();
        send();
    });
    connect(textField_, &TextInput::editingChanged, this, [this](bool editing) {
        if (!editing) {
            // Typing ended without a panel taking its place: only the bar is left.
            if (!emoji_->isSelected())
                setState(State::Idle);
            return;
        }
        emoji_->setSelected(false);
        gift_->setSelected(false);
        more_->setSelected(false);
        showPanel(nullptr);
        setState(State::Active);
        emit keyboardViewType(Kind::SystemKeyboard);
    });
    connect(emojiView_, &RVEmojiView::emojiChosen, this, [this](const RVEmoji& emoji) {
        if (!emoji.emojiCode.isEmpty())
            textField_->setText(textField_->text() + emoji.emojiText);
    });
    connect(emojiView_, &RVEmojiView::deletePressed, this,
            [this] { textField_->setText(RVEmojiFile::shared().deletingBackward(textField_->text())); });
    connect(emojiView_, &RVEmojiView::sendPressed, this, [this] {
        if (!textField_->text().isEmpty()) {
            send();
            tapAction();
        }
    });
    connect(emojiView_, &RVEmojiView::goType, this, [this](int type) {
        tapAction();
        emit emojiGoType(type);
    });
}

void RVKeyboardView::setMoreDotShown(bool shown) {
    moreDot_->setVisible(shown);
}

bool RVKeyboardView::isMoreDotShown() const {
    return !moreDot_->isHidden();
}

void RVKeyboardView::layoutChildren() {
    place(topView_).left(0).top(0).fillWidth().height(kBarHeight);
    place(separator_).left(0).top(0).fillWidth().height(1);
    place(emoji_).left(12).top(12.5).size(looks::buttonSide, looks::buttonSide);
    place(more_).right(12).top(12.5).size(looks::buttonSide, looks::buttonSide);
    place(moreDot_).size(looks::dotSide, looks::dotSide).alignRight(more_).alignTop(more_);
    place(gift_).leftOf(more_, 12).top(12.5).size(looks::buttonSide, looks::buttonSide);
    place(textField_).left(48).top(8.5).leftOf(gift_, 12).height(32);
    place(emojiView_).left(0).top(kBarHeight).fillWidth().height(RVEmojiView::kHeight);
    place(moreView_).left(0).top(kBarHeight).fillWidth().height(RVMoreView::kHeight);
}

void RVKeyboardView::tapAction() {
    choose(nullptr);
    showPanel(nullptr);
    setState(State::Idle);
}

void RVKeyboardView::toggleEmoticons() {
    if (emoji_->isSelected()) {
        // The second press brings the text field back.
        emoji_->setSelected(false);
        showPanel(nullptr);
        textField_->beginEditing();
        return;
    }
    choose(emoji_);
    showPanel(emojiView_);
    setState(State::Active);
    emit keyboardViewType(Kind::EmojiOpened);
}

void RVKeyboardView::toggleMore() {
    if (more_->isSelected()) {
        // Pressed again, the panel is refreshed once more and closes.
        emit keyboardViewType(Kind::More);
        return tapAction();
    }
    choose(more_);
    showPanel(moreView_);
    setState(State::Active);
    emit keyboardViewType(Kind::More);
}

void RVKeyboardView::choose(Button* chosen) {
    textField_->endEditing();
    for (Button* button : {emoji_, gift_, more_})
        button->setSelected(button == chosen);
}

void RVKeyboardView::showPanel(View* panel) {
    if (panel) {
        emojiView_->setVisible(panel == emojiView_);
        moreView_->setVisible(panel == moreView_);
    }
    // Both panels are as tall.
    slideTo({0, panel ? -RVEmojiView::kHeight : 0}, kMove);
}

void RVKeyboardView::setState(State state) {
    if (state_ == state)
        return;
    state_ = state;
    emit keyboardStateDidChanged(state);
}

void RVKeyboardView::send() {
    const QString text = textField_->text();
    if (text.isEmpty() || (lineGate_ && !lineGate_->mayTakeLine()))
        return;
    textField_->setText({});
    emit sendResource(text);
}

}  // namespace rovane
