#include "Ui/Label.h"

#include <QPainter>
#include <QtMath>

namespace rovane {

Label::Label(const QString& text, int fontSize, const QColor& color, Qt::Alignment alignment)
    : Label(text, TextStyle{.size = fontSize, .colour = color}, alignment) {}

Label::Label(const QString& text, const TextStyle& style, Qt::Alignment alignment)
    : runs_{{text}},
      options_{.font = Fonts::of(style), .color = style.colour, .maxLines = 1, .alignment = alignment} {
    setTouchPolicy(TouchPolicy::TakesIfListening);
}

void Label::setText(const QString& text) {
    const bool isPlain =
        runs_.size() == 1 && !runs_[0].color.isValid() && !runs_[0].font && runs_[0].image.isNull();
    if (!isPlain || runs_[0].text != text)
        setStyledText({{text}});
}

void Label::setStyledText(StyledText runs) {
    runs_ = std::move(runs);
    invalidate();
}

void Label::setTextColor(const QColor& color) {
    if (std::exchange(options_.color, color) == color)
        return;
    layout_.reset();
    update();
}

void Label::setTextFont(const QFont& font) {
    options_.font = font;
    invalidate();
}

void Label::setBold(bool bold) {
    options_.font.setBold(bold);
    invalidate();
}

void Label::setAlignment(Qt::Alignment alignment) {
    options_.alignment = alignment;
    invalidate();
}

void Label::setMaxLines(int lines) {
    options_.maxLines = lines;
    invalidate();
}

void Label::setLineSpacing(double spacing) {
    options_.lineSpacing = spacing;
    invalidate();
}

void Label::setPadding(int horizontal, int vertical) {
    padding_ = {horizontal, vertical};
    invalidate();
}

QSize Label::sizeHint() const {
    if (!naturalSize_) {
        const QSizeF size = TextLayout(runs_, options_).size();
        naturalSize_ = QSize(qCeil(size.width()), qCeil(size.height())) + 2 * padding_;
    }
    return *naturalSize_;
}

int Label::heightForWidth(int width) const {
    return qCeil(layoutFor(width).size().height()) + 2 * padding_.height();
}

void Label::paint(QPainter& painter) {
    const TextLayout& layout = layoutFor(width());
    const double spare = height() - layout.size().height();
    double top = spare / 2;
    if (options_.alignment & Qt::AlignTop)
        top = padding_.height();
    else if (options_.alignment & Qt::AlignBottom)
        top = spare - padding_.height();
    layout.draw(painter, QPointF(padding_.width(), top));
}

void Label::invalidate() {
    naturalSize_.reset();
    layout_.reset();
    setParentNeedsLayout();
    update();
}

const TextLayout& Label::layoutFor(int width) const {
    if (!layout_ || layoutWidth_ != width) {
        TextLayout::Options options = options_;
        options.width = std::max(width - 2 * padding_.width(), 1);
        layout_.emplace(runs_, options);
        layoutWidth_ = width;
    }
    return *layout_;
}

}  // namespace rovane
