#include "Ui/TextLayout.h"

#include "Ui/Pictures.h"

#include <QPainter>

namespace rovane {

namespace looks = Styles::TextLayout;

namespace {

/// Holds an image's place. An ideograph, so that a line may break before and after it.
constexpr QChar kImageMark(u'口');
constexpr double kUnboundedWidth = 1e6;

QTextCharFormat formatOf(const TextRun& run, const QFont& baseFont) {
    QTextCharFormat format;
    if (run.image.isNull()) {
        if (run.font)
            format.setFont(*run.font);
        if (run.color.isValid())
            format.setForeground(run.color);
        return format;
    }
    const double width = run.image.deviceIndependentSize().width() + 2 * looks::imageMargin;
    format.setForeground(Qt::transparent);
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(width - QFontMetricsF(baseFont).horizontalAdvance(kImageMark));
    return format;
}

}  // namespace

TextRun TextRun::picture(const QString& name, QSize size) {
    return {.image = Pictures::named(name, size)};
}

QString plainText(const StyledText& runs) {
    QString text;
    for (const TextRun& run : runs)
        text += run.text;
    return text;
}

TextLayout::TextLayout(StyledText runs, const Options& options)
    : runs_(std::move(runs)), color_(options.color) {
    build(options);
    const int shown = layout_->lineCount();
    if (shown == 0 || !options.width)
        return;

    const QTextLine last = layout_->lineAt(shown - 1);
    const int end = last.textStart() + last.textLength();
    if (end >= layout_->text().size() && last.naturalTextWidth() <= *options.width + 1)
        return;
    const double room = *options.width - QFontMetricsF(options.font).horizontalAdvance(u'…');
    const double indent = last.cursorToX(last.textStart());
    int cut = std::min(last.xToCursor(indent + room, QTextLine::CursorOnCharacter), end);
    if (cut > 0 && layout_->text().at(cut - 1) == QChar::LineSeparator)
        --cut;
    cutAt(cut);
    build(options);
}

void TextLayout::build(const Options& options) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    runStarts_.clear();
    for (const TextRun& run : runs_) {
        const int start = static_cast<int>(text.size());
        runStarts_.push_back(start);
        text += run.image.isNull() ? run.text : QString(kImageMark);
        if (!run.image.isNull() || run.font || run.color.isValid())
            formats.append({start, static_cast<int>(text.size()) - start, formatOf(run, options.font)});
    }
    text.replace('\n', options.maxLines == 1 ? QChar(' ') : QChar(QChar::LineSeparator));

    QTextOption textOption(options.width ? options.alignment & Qt::AlignHorizontal_Mask : Qt::AlignLeft);
    textOption.setWrapMode(options.maxLines == 1 ? QTextOption::NoWrap
                                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_ = std::make_unique<QTextLayout>(text, options.font);
    layout_->setTextOption(textOption);
    layout_->setFormats(formats);
    layout_->setCacheEnabled(true);
    breakLines(options);
}

void TextLayout::breakLines(const Options& options) {
    size_ = {0, 0};
    layout_->beginLayout();
    while (options.maxLines == 0 || layout_->lineCount() < options.maxLines) {
        QTextLine line = layout_->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(options.width.value_or(kUnboundedWidth));

        // The font's own line height is far looser than a phone's, so lines are set by their content.
        double height = options.font.pixelSize() * looks::lineHeightPerPoint;
        for (size_t index = 0; index < runs_.size(); ++index) {
            const TextRun& run = runs_[index];
            const int end = runStarts_[index] + std::max(static_cast<int>(run.text.size()), 1);
            if (end <= line.textStart() || runStarts_[index] >= line.textStart() + line.textLength())
                continue;
            height = std::max({height, run.image.deviceIndependentSize().height(),
                               run.font ? run.font->pixelSize() * looks::lineHeightPerPoint : 0});
        }
        const double top = size_.height() + (line.lineNumber() > 0 ? options.lineSpacing : 0);
        line.setPosition({0, top + (height - line.height()) / 2 - height * 0.03});
        size_ = {std::max(size_.width(), line.naturalTextWidth()), top + height};
    }
    layout_->endLayout();
}

void TextLayout::cutAt(int position) {
    while (runs_.size() > 1 && runStarts_[runs_.size() - 1] >= position)
        runs_.pop_back();
    TextRun& last = runs_.back();
    last.text.truncate(position - runStarts_[runs_.size() - 1]);
    if (last.image.isNull())
        last.text += u'…';
    else
        runs_.push_back({"…"});
}

void TextLayout::draw(QPainter& painter, QPointF origin) const {
    painter.setPen(color_);
    layout_->draw(&painter, origin);
    for (size_t index = 0; index < runs_.size(); ++index) {
        const QPixmap& image = runs_[index].image;
        const QTextLine line = image.isNull() ? QTextLine() : layout_->lineForTextPosition(runStarts_[index]);
        if (!line.isValid())
            continue;
        const double top = line.y() + (line.height() * 1.04 - image.deviceIndependentSize().height()) / 2;
        painter.drawPixmap(
            (origin + QPointF(line.cursorToX(runStarts_[index]) + looks::imageMargin, top)).toPoint(), image);
    }
}

int TextLayout::runAt(QPointF point) const {
    for (int number = 0; number < layout_->lineCount(); ++number) {
        const QTextLine line = layout_->lineAt(number);
        if (!line.naturalTextRect().contains(point))
            continue;
        const int position = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
        return static_cast<int>(std::ranges::upper_bound(runStarts_, position) - runStarts_.begin()) - 1;
    }
    return -1;
}

}  // namespace rovane
