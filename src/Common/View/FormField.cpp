#include "Common/View/FormField.h"

namespace rovane {

FormField::FormField(const QString& placeholder, int maxLength) {
    field_->setPlaceholder(placeholder);
    field_->setClearable();
    field_->setAccessibleName(placeholder);
    if (maxLength > 0)
        field_->setMaxLength(maxLength);
    connect(field_, &TextInput::editingChanged, this,
            [this](bool editing) { line_->setBackground(editing ? Colors::accent : lineLook_.rest); });
}

void FormField::setLine(const Line& line) {
    lineLook_ = line;
    line_->setBackground(field_->isEditing() ? Colors::accent : line.rest);
    line_->setHidden(!line.shown);
    setNeedsLayout();
}

void FormField::setLeadingView(View* view, int width) {
    attach(view);
    leading_ = view;
    leadingWidth_ = width;
    setNeedsLayout();
}

void FormField::setTrailingView(View* view, int width, int height) {
    attach(view);
    trailing_ = view;
    trailingWidth_ = width;
    trailingHeight_ = height;
    setNeedsLayout();
}

Button* FormField::makeSecure() {
    field_->setSecure(true);
    auto* eye = new Button(Icon{"login_hidesecret", "显示密码"});
    eye->setPicture("login_showsecret", Button::Selected);
    eye->onClick([this, eye] {
        eye->setSelected(!eye->isSelected());
        field_->setSecure(!eye->isSelected());
        field_->beginEditing();
    });
    setTrailingView(eye, 32);
    return eye;
}

void FormField::layoutChildren() {
    constexpr int kLineWidth = 1;
    // A line below the field takes its gap and its width from the row; one over the field's foot takes
    // nothing.
    const int fieldHeight = height() - std::max(0, lineLook_.gap + kLineWidth);
    if (leading_)
        place(leading_).left().width(leadingWidth_).top().height(fieldHeight);
    if (trailing_) {
        const int trailingHeight = std::min(fieldHeight, trailingHeight_);
        place(trailing_)
            .right()
            .width(trailingWidth_)
            .top((fieldHeight - trailingHeight) / 2.0)
            .height(trailingHeight);
    }
    place(field_).left(leadingWidth_).right(trailing_ ? trailingWidth_ + 8 : 0).top().height(fieldHeight);
    place(line_).fillWidth().top(fieldHeight + lineLook_.gap).height(kLineWidth);
}

}  // namespace rovane
