#pragma once

#include "Ui/KeptText.h"
#include "Ui/View.h"

#include <array>

namespace rovane {

/// The picture of a button without a title, and what the button is called.
struct Icon {
    QString picture;
    QString name;
};

/// A title, a picture or both. What is not set for a state is taken from the normal state.
class Button : public View {
    Q_OBJECT

public:
    enum State { Normal, Pressed, Selected, Disabled };
    enum class PicturePosition { Left, Right, Top };

    explicit Button(const QString& title = {}, const TextStyle& style = Styles::buttonTitle);
    Button(const QString& title, int fontSize, const QColor& titleColor = Colors::text);
    explicit Button(const Icon& icon);

    /// The title that is showing.
    QString title() const { return current(&Look::title); }
    void setTitle(const QString& title, State state = Normal) { change(looks_[state].title, title); }
    void setTitleColor(const QColor& color, State state = Normal) { change(looks_[state].titleColor, color); }
    void setTitleFont(const QFont& font) { change(font_, font); }
    QString picture() const { return current(&Look::picture); }
    void setPicture(const QString& name, State state = Normal) { change(looks_[state].picture, name); }
    /// Draws the picture at this size and not at its own.
    void setPictureSize(QSize size) { change(pictureSize_, size); }
    void setPicturePosition(PicturePosition position, int spacing = 4);
    void setFill(const QColor& color, State state = Normal) { change(looks_[state].fill, color); }
    /// For a button that has a border.
    void setBorderColor(const QColor& color, State state) { change(looks_[state].border, color); }
    void setContentAlignment(Qt::Alignment alignment) { change(alignment_, alignment); }
    void setPadding(int horizontal, int vertical = 0) { change(padding_, QSize(horizontal, vertical)); }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { change(selected_, selected); }

    void setStyle(const ButtonStyle& style);

    /// Connects `action` to `clicked`, for as long as the button lives.
    void onClick(Action action);

    QSize sizeHint() const override;
    QString spokenText() const override { return title().isEmpty() ? accessibleName() : title(); }

signals:
    void clicked();

protected:
    void paint(QPainter& painter) override;
    QColor currentBackground() const override;
    QColor currentBorder() const override;

private:
    struct Look {
        std::optional<QString> title, picture;
        std::optional<QColor> titleColor, fill, border;
    };

    template <class T>
    T current(std::optional<T> Look::*field) const {
        const std::array<bool, 4> applies{true, isPressed(), selected_, !isEnabled()};
        for (const State state : {Disabled, Pressed, Selected, Normal}) {
            if (applies[state] && looks_[state].*field)
                return *(looks_[state].*field);
        }
        return {};
    }

    template <class Field, class Value>
    void change(Field& field, const Value& value) {
        if (field == value)
            return;
        const QString oldTitle = title();
        field = value;
        contentChanged(oldTitle);
    }

    void contentChanged(const QString& oldTitle);
    QSize shownPictureSize() const;
    QSize titleSize() const;
    double titleWidth() const;
    QSize contentSize() const;
    double contentOpacity() const;

    std::array<Look, 4> looks_;
    QFont font_;
    QSize pictureSize_;
    PicturePosition picturePosition_ = PicturePosition::Left;
    int spacing_ = 4;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    QSize padding_{0, 0};
    bool selected_ = false;
    struct Measured {
        QString title;
        QFont font;
        double width = 0;
    };
    /// The last title measured.
    mutable Measured measured_;
    KeptText shownTitle_;
};

}  // namespace rovane
