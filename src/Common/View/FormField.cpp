#include "Common/View/FormField.h"

namespace rovane {

FormField::FormField(const QString& placeholder, int maxLength) {
    field_->setPlaceholder(placeholder);
    field_->setClearable();
    field_->setAccessibleName(placeholder);
    if (maxLength > 0)
        field_->setMaxLength(maxLength);
    connect(field_, &TextInput::editingChanged, this,
            [this](bool editing) { line_->setBackground(editing ? Colors::accent : Colors::separator); });
}

void FormField::setLeadingView(View* view, int width) {
    attach(view);
    leading_ = view;
    leadingWidth_ = width;
    setNeedsLayout();
}

void FormField::setTrailingView(View* view, int width) {
    attach(view);
    trailing_ = view;
    trailingWidth_ = width;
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
    if (leading_)
        place(leading_).left().width(leadingWidth_).fillHeight();
    if (trailing_)
        place(trailing_).right().width(trailingWidth_).centerY().height(std::min(height(), 32));
    place(field_).left(leadingWidth_).right(trailing_ ? trailingWidth_ + 8 : 0).fillHeight(1);
    place(line_).fillWidth().bottom().height(1);
}

}  // namespace rovane
