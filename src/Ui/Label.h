#pragma once

#include "Ui/TextLayout.h"
#include "Ui/View.h"

namespace rovane {

/// Plain or styled text; markup is never interpreted. One line, centred vertically, unless told otherwise.
class Label : public View {
    Q_OBJECT

public:
    explicit Label(const QString& text = {}, const TextStyle& style = Styles::body,
                   Qt::Alignment alignment = Qt::AlignLeft);
    Label(const QString& text, int fontSize, const QColor& color = Colors::text,
          Qt::Alignment alignment = Qt::AlignLeft);

    QString text() const { return plainText(runs_); }
    void setText(const QString& text);
    void setStyledText(StyledText runs);
    QColor textColor() const { return options_.color; }
    void setTextColor(const QColor& color);
    void setTextFont(const QFont& font);
    void setBold(bool bold = true);
    void setAlignment(Qt::Alignment alignment);
    /// 0 is no limit.
    void setMaxLines(int lines);
    void setLineSpacing(double spacing);
    void setPadding(int horizontal, int vertical = 0);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return options_.maxLines != 1; }
    int heightForWidth(int width) const override;
    QString spokenText() const override { return text(); }

protected:
    void paint(QPainter& painter) override;

private:
    void invalidate();
    const TextLayout& layoutFor(int width) const;

    StyledText runs_;
    TextLayout::Options options_;
    QSize padding_{0, 0};
    mutable std::optional<QSize> naturalSize_;
    mutable std::optional<TextLayout> layout_;
    mutable int layoutWidth_ = 0;
};

}  // namespace rovane
