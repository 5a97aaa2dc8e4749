#include "Player/View/PlayerNotice.h"

#include "Player/View/PlayerStyles.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

namespace looks = PlayerStyles::Notice;

/// Below this share of its size a picture is too small to read.
constexpr double kSmallestScale = 0.5;

}  // namespace

PlayerNotice::PlayerNotice(const TextStyle& style) : text_(add<Label>("", style, Qt::AlignCenter)) {
    setTouchPolicy(TouchPolicy::Ignores);
    text_->setMaxLines(2);
    text_->setLineSpacing(1.2);
}

void PlayerNotice::setNotice(const QString& picture, const QString& text) {
    picture_->setPicture(picture);
    text_->setText(text);
    setNeedsLayout();
}

int PlayerNotice::textHeight() const {
    return text_->heightForWidth(std::max(width() - 2 * looks::textMargin, 1));
}

QSize PlayerNotice::pictureSizeFor(int room) const {
    const QSize natural = picture_->picture().isEmpty() ? QSize() : picture_->sizeHint();
    if (natural.isEmpty())
        return {};
    const int lines = text().isEmpty() ? 0 : textHeight() + looks::pictureGap;
    const double scale = std::min(1.0, (room - lines) / double(natural.height()));
    return scale < kSmallestScale ? QSize() : natural * scale;
}

int PlayerNotice::heightFor(int room) const {
    const QSize picture = pictureSizeFor(room);
    const int lines = text().isEmpty() ? 0 : textHeight();
    return picture.height() + (picture.isEmpty() || lines == 0 ? 0 : looks::pictureGap) + lines;
}

void PlayerNotice::layoutChildren() {
    const QSize picture = pictureSizeFor(height());
    const int top = (height() - heightFor(height())) / 2;
    picture_->setVisible(!picture.isEmpty());
    place(picture_).size(picture.width(), picture.height()).centerX().top(top);
    place(text_)
        .fillWidth(looks::textMargin)
        .height(textHeight())
        .top(picture.isEmpty() ? top : top + picture.height() + looks::pictureGap);
}

}  // namespace rovane
