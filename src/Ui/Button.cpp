#include "Ui/Button.h"

#include "Ui/Pictures.h"

#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace rovane {

namespace looks = Styles::Button;

Button::Button(const QString& title, int fontSize, const QColor& titleColor)
    : Button(title, TextStyle{.size = fontSize, .colour = titleColor}) {}

Button::Button(const QString& title, const TextStyle& style) : font_(Fonts::of(style)) {
    setTitle(title);
    setTitleColor(style.colour);
    onTap([this] { emit clicked(); });
}

Button::Button(const Icon& icon) : Button() {
    setPicture(icon.picture);
    setAccessibleName(icon.name);
}

void Button::setPicturePosition(PicturePosition position, int spacing) {
    change(picturePosition_, position);
    change(spacing_, spacing);
}

void Button::setStyle(const ButtonStyle& style) {
    if (style.title.isValid())
        setTitleColor(style.title);
    if (style.disabledTitle.isValid())
        setTitleColor(style.disabledTitle, Disabled);
    for (const auto& [color, state] : {std::pair{style.fill, Normal}, std::pair{style.pressedFill, Pressed},
                                       std::pair{style.disabledFill, Disabled}}) {
        if (color.isValid())
            setFill(color, state);
    }
    if (style.cornerRadius > 0)
        setCornerRadius(style.cornerRadius);
}

void Button::onClick(Action action) {
    connect(this, &Button::clicked, this, std::move(action));
}

QSize Button::sizeHint() const {
    return contentSize() + 2 * padding_;
}

void Button::paint(QPainter& painter) {
    const QRect area =
        rect().adjusted(padding_.width(), padding_.height(), -padding_.width(), -padding_.height());
    QSize content = contentSize();
    content.setWidth(std::min(content.width(), area.width()));
    const Qt::Alignment vertical = alignment_ & Qt::AlignVertical_Mask ? Qt::Alignment() : Qt::AlignVCenter;
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, alignment_ | vertical, content, area);

    const QSize pictureSize = shownPictureSize();
    const int gap = pictureSize.isEmpty() ? 0 : spacing_;
    Qt::Alignment pictureSide = Qt::AlignLeft | Qt::AlignVCenter;
    QRect titleBox = box.adjusted(pictureSize.width() + gap, 0, 0, 0);
    if (title().isEmpty()) {
        pictureSide = Qt::AlignCenter;
    } else if (picturePosition_ == PicturePosition::Right) {
        pictureSide = Qt::AlignRight | Qt::AlignVCenter;
        titleBox.moveLeft(box.left());
    } else if (picturePosition_ == PicturePosition::Top) {
        pictureSide = Qt::AlignTop | Qt::AlignHCenter;
        titleBox = box.adjusted(0, pictureSize.height() + gap, 0, 0);
    }

    painter.setOpacity(contentOpacity());
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, pictureSide, pictureSize, box).topLeft(),
                       Pictures::named(picture(), pictureSize));
    painter.setFont(font_);
    painter.setPen(current(&Look::titleColor));
    // The font's ideographs sit a little below the middle of its line.
    const bool fits = titleWidth() <= titleBox.width() + 1;
    shownTitle_.drawCentred(
        painter, QRectF(titleBox).translated(0, -font_.pixelSize() * 0.04),
        fits ? title() : QFontMetricsF(font_).elidedText(title(), Qt::ElideRight, titleBox.width() + 1));
}

QColor Button::currentBackground() const {
    const QColor fill = current(&Look::fill);
    return fill.isValid() ? fill : View::currentBackground();
}

QColor Button::currentBorder() const {
    const QColor border = current(&Look::border);
    return border.isValid() ? border : View::currentBorder();
}

void Button::contentChanged(const QString& oldTitle) {
    if (accessibleName() == oldTitle)
        setAccessibleName(title());
    setParentNeedsLayout();
    update();
}

QSize Button::shownPictureSize() const {
    return pictureSize_.isValid() && !picture().isEmpty() ? pictureSize_ : Pictures::naturalSize(picture());
}

QSize Button::titleSize() const {
    if (title().isEmpty())
        return {0, 0};
    return {qCeil(titleWidth()), qCeil(font_.pixelSize() * looks::titleHeightPerPoint)};
}

double Button::titleWidth() const {
    // Measured once for each title: a button over a video is painted again with each of its pictures.
    const QString shown = title();
    if (shown != measured_.title || font_ != measured_.font)
        measured_ = {shown, font_, QFontMetricsF(font_).horizontalAdvance(shown)};
    return measured_.width;
}

QSize Button::contentSize() const {
    const QSize picture = shownPictureSize();
    const QSize title = titleSize();
    const int gap = picture.isEmpty() || title.isEmpty() ? 0 : spacing_;
    if (picturePosition_ == PicturePosition::Top)
        return {std::max(picture.width(), title.width()), picture.height() + gap + title.height()};
    return {picture.width() + gap + title.width(), std::max(picture.height(), title.height())};
}

double Button::contentOpacity() const {
    // A state without a look of its own shows by dimming.
    if (isEnabled() && !isPressed())
        return 1;
    const Look& look = looks_[isEnabled() ? Pressed : Disabled];
    return look.fill || look.titleColor || look.picture ? 1 : looks::dimmedOpacity;
}

}  // namespace rovane
