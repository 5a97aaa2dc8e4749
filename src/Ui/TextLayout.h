#pragma once

#include "Ui/Style.h"

#include <QPixmap>
#include <QTextLayout>

#include <optional>

namespace rovane {

/// A stretch of plain text in one style, or one inline image. What it leaves unset comes from the label.
struct TextRun {
    QString text;
    QColor color;
    std::optional<QFont> font;
    QPixmap image;

    static TextRun picture(const QString& name, QSize size = {});
};

using StyledText = std::vector<TextRun>;

/// The text without its styles and images.
QString plainText(const StyledText& runs);

/// Styled text, broken into lines once and then drawn any number of times.
class TextLayout {
public:
    struct Options {
        QFont font = Fonts::of(Styles::body);
        QColor color = Colors::text;
        /// Without a width the text stays on one line.
        std::optional<double> width;
        /// 0 is no limit. Text that does not fit ends in an ellipsis.
        int maxLines = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
        double lineSpacing = 0;
    };

    TextLayout(StyledText runs, const Options& options);

    QSizeF size() const { return size_; }
    void draw(QPainter& painter, QPointF origin) const;
    /// The index of the run under a point, or -1.
    int runAt(QPointF point) const;

private:
    void build(const Options& options);
    void breakLines(const Options& options);
    void cutAt(int position);

    StyledText runs_;
    std::vector<int> runStarts_;
    QColor color_;
    std::unique_ptr<QTextLayout> layout_;
    QSizeF size_;
};

}  // namespace rovane
