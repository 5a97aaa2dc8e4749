#pragma once

#include "Ui/Colors.h"

#include <QFont>

/// The kinds of look that the controls take, and what makes shades and fonts of them. The values are in
/// Ui/Style.h.
namespace rovane {

namespace Colors {
inline QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

constexpr QColor black(double opacity) {
    return {0, 0, 0, static_cast<int>(opacity * 255)};
}

constexpr QColor white(double opacity) {
    return {255, 255, 255, static_cast<int>(opacity * 255)};
}

/// How far apart two colours are to the eye, from 1 (the same lightness) to 21 (black and white).
double contrast(const QColor& one, const QColor& other);
/// The rim or shadow that sets off text of that colour: the dark one asked for, unless white sets it off
/// more.
QColor rimFor(const QColor& text, const QColor& dark);
}  // namespace Colors

/// How a text looks: the size of its font in points, its colour and its weight. Labels and the titles of
/// buttons take one whole.
struct TextStyle {
    int size = 14;
    QColor colour = Colors::text;
    bool bold = false;

    /// The same text in another colour, for a text whose colour tells something.
    constexpr TextStyle in(const QColor& other) const { return {size, other, bold}; }
    /// The same text at another size: the one a viewer chose, or one fitted to a small screen.
    constexpr TextStyle at(int points) const { return {points, colour, bold}; }
};

/// The look of a kind of control, its colours and measures together, which the control takes with
/// `setStyle`. What a look leaves out (a colour not set, a measure of 0) the control keeps as it was.
struct ButtonStyle {
    QColor title;
    QColor fill;
    QColor pressedFill;
    /// Without one, a disabled button dims.
    QColor disabledFill;
    /// Without one, a disabled button keeps its title's colour.
    QColor disabledTitle;
    double cornerRadius = 0;
};

/// A panel over the page or the video: an alert, a sheet's card, a room's pop-up.
struct CardStyle {
    QColor background;
    double cornerRadius = 0;
};

/// A row of a list that darkens under a finger, with a separator along its bottom.
struct RowStyle {
    QColor background;
    QColor pressedBackground;
    /// The margin of what the row holds, where its separator starts too.
    int inset = 0;
    int height = 0;
};

/// A bar along an edge of the screen, with a title.
struct BarStyle {
    QColor background;
    /// With the status bar, for a bar at the top.
    int height = 0;
    int titleSize = 0;
    QColor title;
};

/// Sizes are in points of the phone's screen.
namespace Fonts {
QFont regular(int size);
QFont bold(int size);
QFont of(const TextStyle& style);
}  // namespace Fonts

}  // namespace rovane
