#pragma once

#include <QColor>
#include <QFont>

namespace rovane {

namespace Colors {
inline constexpr QColor accent{54, 167, 225};
inline constexpr QColor accentPressed{0, 166, 237};
inline constexpr QColor text{34, 34, 38};
inline constexpr QColor detailText{102, 104, 110};
inline constexpr QColor secondaryText{165, 167, 170};
inline constexpr QColor placeholder{199, 199, 205};
inline constexpr QColor separator{237, 237, 237};
inline constexpr QColor pageBackground{247, 247, 249};
inline constexpr QColor pressedRow{240, 241, 244};
inline constexpr QColor warning{245, 83, 83};
/// A switch that is off, and the main action's button while it may not be pressed.
inline constexpr QColor offTrack{222, 224, 229};
inline constexpr QColor disabledAccent{178, 220, 243};
/// Rows, cards and sheets.
inline constexpr QColor surface{255, 255, 255};
/// Text and lines over the video or another dark ground.
inline constexpr QColor textOnDark{255, 255, 255};
/// Behind the video, and behind the pages of the screen.
inline constexpr QColor videoGround{0, 0, 0};
/// The knob of a switch or a slider.
inline constexpr QColor knob{255, 255, 255};
/// What masks and erasers are painted with: only its alpha counts.
inline constexpr QColor maskInk{0, 0, 0};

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

namespace Metrics {
inline constexpr int screenShortSide = 375;
inline constexpr int screenLongSide = 667;
inline constexpr int statusBarHeight = 20;
/// A bar's own height, below the status bar where it is at the top: a navigation bar, a toolbar over the
/// video.
inline constexpr int barHeight = 44;
/// With the status bar.
inline constexpr int navigationBarHeight = statusBarHeight + barHeight;
inline constexpr int tabBarHeight = 49;
/// Of buttons, text fields and small cards.
inline constexpr int cornerRadius = 5;
}  // namespace Metrics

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

namespace Styles {
/// Text, and the title of a button, that ask for no look of their own.
inline constexpr TextStyle body{};
inline constexpr TextStyle buttonTitle{.size = 15};
inline constexpr TextStyle alertTitle{.size = 17};
inline constexpr TextStyle alertMessage{.size = 14, .colour = Colors::detailText};
/// A choice of an alert or an action sheet, in the colour that tells what it does.
inline constexpr TextStyle choiceTitle{.size = 16};
inline constexpr TextStyle sheetTitle{.size = 13, .colour = Colors::secondaryText};
/// The words on the dark plate that shows a wait, and the line of detail below them.
inline constexpr TextStyle progressTitle{.size = 15, .colour = Colors::textOnDark};
inline constexpr TextStyle progressDetail{.size = 12, .colour = {255, 255, 255, 200}};
inline constexpr TextStyle tip{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle segmentTitle{.size = 13, .colour = Colors::detailText};
/// The action that a swiped row shows.
inline constexpr TextStyle swipeAction{.size = 15, .colour = Colors::textOnDark};
inline constexpr TextStyle tabTitle{.size = 10, .colour = Colors::secondaryText};
inline constexpr TextStyle statusBarClock{.size = 12, .bold = true};
/// What is typed into a field of one line, and into a box of many.
inline constexpr TextStyle fieldText{.size = 15};
inline constexpr TextStyle areaText{.size = 14};
/// The titles of a segment bar's pages.
inline constexpr TextStyle segmentBarTitle{.size = 15, .colour = Colors::detailText};
/// Filled with the accent colour, the title left as it is.
inline constexpr ButtonStyle accentButton{.fill = Colors::accent, .pressedFill = Colors::accentPressed};
/// White on the accent colour, with round corners: the main action of a page.
inline constexpr ButtonStyle primaryButton{
    .title = Colors::textOnDark,
    .fill = Colors::accent,
    .pressedFill = Colors::accentPressed,
    .disabledFill = Colors::disabledAccent,
    .cornerRadius = Metrics::cornerRadius,
};
/// A choice of an alert, which darkens under a finger.
inline constexpr ButtonStyle alertChoice{.pressedFill = Colors::pressedRow};
/// A choice of an action sheet.
inline constexpr ButtonStyle sheetChoice{.fill = Colors::surface, .pressedFill = Colors::pageBackground};

/// A small card, such as a room's pop-up.
inline constexpr CardStyle card{.background = Colors::surface, .cornerRadius = Metrics::cornerRadius};
inline constexpr CardStyle alert{.background = Colors::surface, .cornerRadius = 12};

inline constexpr RowStyle row{
    .background = Colors::surface, .pressedBackground = Colors::pressedRow, .inset = 12};

/// The bar at the top of a page.
inline constexpr BarStyle navigationBar{
    .background = Colors::surface,
    .height = Metrics::navigationBarHeight,
    .titleSize = 17,
    .title = Colors::text,
};
}  // namespace Styles

/// Sizes are in points of the phone's screen.
namespace Fonts {
QFont regular(int size);
QFont bold(int size);
QFont of(const TextStyle& style);
}  // namespace Fonts

}  // namespace rovane
