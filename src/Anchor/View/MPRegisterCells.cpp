#include "Anchor/View/MPRegisterCells.h"

#include "Anchor/View/AnchorStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Placement.h"
#include "Ui/TextField.h"

namespace rovane {

namespace looks = AnchorStyles::Register;

MPRegistTextCell::MPRegistTextCell(const QString& title, const QString& placeholder)
    : View(Colors::surface),
      titleLabel_(add<Label>(title, AnchorStyles::formTitle)),
      textField_(add<TextField>(placeholder, AnchorStyles::formLabel)),
      line_(add<Hairline>(AnchorStyles::rowLine)) {
    textField_->setTextColor(Palette::strongText);
    connect(textField_, &TextField::editingChanged, this, [this](bool editing) {
        if (!editing)
            emit textEdit(textField_->text());
    });
}

void MPRegistTextCell::layoutChildren() {
    place(titleLabel_).left(looks::inset).width(looks::titleWidth).fillHeight();
    place(textField_).rightOf(titleLabel_).right(looks::inset).fillHeight();
    place(line_).height(1).bottom().left(looks::inset).right(looks::inset);
}

MPRegisterRadioCell::MPRegisterRadioCell(const QString& title, const QString& first, const QString& second)
    : View(Colors::surface),
      titleLabel_(add<Label>(title, AnchorStyles::formTitle)),
      radios_{add<Button>(first, AnchorStyles::formTitle), add<Button>(second, AnchorStyles::formTitle)},
      line_(add<Hairline>(AnchorStyles::rowLine)) {
    for (int index = 0; Button * radio : radios_) {
        radio->setPicture("cb_off");
        radio->setPicturePosition(Button::PicturePosition::Left, 10);
        radio->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        radio->setAccessibleName(QString("%1%2").arg(title, radio->title()));
        radio->onClick([this, index] {
            select(index);
            emit radioClick(index);
        });
        ++index;
    }
    select(0);
}

void MPRegisterRadioCell::select(int index) {
    selectedIndex_ = index;
    for (int each = 0; Button * radio : radios_) {
        radio->setSelected(each == index);
        radio->setPicture(each == index ? "cb_on" : "cb_off");
        ++each;
    }
}

void MPRegisterRadioCell::layoutChildren() {
    place(titleLabel_).left(looks::inset).width(looks::titleWidth).fillHeight();
    place(radios_[0]).rightOf(titleLabel_).width(looks::radioWidth).fillHeight();
    place(radios_[1]).rightOf(radios_[0], looks::radioGap).width(looks::radioWidth).fillHeight();
    place(line_).height(1).bottom().left(looks::inset).right(looks::inset);
}

MPCategoryCell::MPCategoryCell(const QString& title)
    : View(Colors::surface),
      leftLabel_(add<Label>(title, AnchorStyles::formLabel)),
      rightLabel_(add<Label>(QString(), AnchorStyles::formValue, Qt::AlignRight | Qt::AlignVCenter)),
      rightIcon_(add<ImageView>("mine_arrow")) {
    setPressedBackground(AnchorStyles::categoryPressed);
    setAccessibleName(title);
}

void MPCategoryCell::setValue(const QString& value) {
    rightLabel_->setText(value);
}

QString MPCategoryCell::value() const {
    return rightLabel_->text();
}

void MPCategoryCell::layoutChildren() {
    place(leftLabel_).left(looks::inset).width(looks::titleWidth).fillHeight();
    place(rightIcon_).size(8, 12).right(15).centerY();
    place(rightLabel_).rightOf(leftLabel_).right(32).fillHeight();
}

}  // namespace rovane
