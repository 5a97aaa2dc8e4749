#pragma once

#include "Common/View/Palette.h"

/// The looks of broadcasting: the application and its forms, the identity card, the liveness check, the
/// live settings and the live page.
namespace rovane::AnchorStyles {

/// The broadcaster's picture in the live page's header and on the live settings.
inline constexpr int headerAvatarSide = 36;
inline constexpr QColor avatarBorder{208, 208, 208, 204};
inline constexpr QColor titlePlaceholder{255, 255, 255, 140};
/// The liveness check: the oval the face goes in, and the track of its count-down.
inline constexpr QColor faceGuide{255, 255, 255, 200};
inline constexpr QColor countdownTrack{255, 255, 255, 70};
/// The summary at the end of a live show.
inline constexpr QColor summaryLine{255, 255, 255, 13};
inline constexpr QColor summaryGrey{220, 220, 220, 128};
inline constexpr TextStyle summaryState{.size = 40, .colour = summaryGrey, .bold = true};
inline constexpr TextStyle summaryFigure{.size = 18, .colour = Colors::textOnDark, .bold = true};
inline constexpr TextStyle summaryCaption{.size = 18, .colour = summaryGrey, .bold = true};
inline constexpr TextStyle summaryFinish{.size = 18, .colour = Colors::textOnDark, .bold = true};
/// The buttons of the liveness check's review.
inline constexpr TextStyle reviewDone{.size = 16, .colour = Colors::textOnDark};
inline constexpr TextStyle reviewChoice{.size = 15, .colour = Colors::textOnDark};
/// What the review page says while the room waits to be checked.
inline constexpr TextStyle reviewNotice{.size = 14, .colour = {160, 160, 160}};

inline constexpr QColor cardBlue{0, 181, 252};
inline constexpr QColor cardLine{84, 204, 250};
inline constexpr QColor categoryPressed{217, 217, 217};
inline constexpr QColor emptyText{200, 200, 204};
inline constexpr QColor night{18, 22, 30};
inline constexpr QColor picturePlate{255, 255, 255, 38};
inline constexpr QColor requireRed{237, 121, 117};
inline constexpr QColor rowLine{207, 207, 207};
inline constexpr QColor sectionGround{240, 239, 246};
inline constexpr QColor sectionText{150, 150, 150};
inline constexpr QColor stateGrey{220, 220, 220, 128};
/// The title of the application page.
inline constexpr QColor titleColor{50, 50, 50};
inline constexpr QColor unselectedGrey{164, 164, 164};
inline constexpr QColor valueColor{150, 150, 150};

inline constexpr TextStyle anchorName{.size = 14, .colour = Colors::textOnDark};
inline constexpr TextStyle apply{.size = 16, .colour = Colors::accent};
inline constexpr TextStyle applyTitle{.size = 16, .colour = AnchorStyles::titleColor};
inline constexpr TextStyle cardHint{.size = 14};
/// The liveness check's count-down and the live page's finish button.
inline constexpr TextStyle countdown{.size = 18, .colour = Colors::textOnDark};
inline constexpr TextStyle emptyResult{.size = 14, .colour = AnchorStyles::emptyText};
inline constexpr TextStyle formLabel{.size = 15};
inline constexpr TextStyle formTitle{.size = 15, .colour = Palette::strongText};
inline constexpr TextStyle formValue{.size = 16, .colour = AnchorStyles::valueColor};
/// The captions of the broadcaster's header, in their colours.
inline constexpr TextStyle headerCaption{.size = 10};
inline constexpr TextStyle liveCategory{.size = 13, .colour = AnchorStyles::unselectedGrey};
inline constexpr TextStyle liveHint{.size = 16, .colour = Colors::textOnDark};
/// The title a broadcaster gives the show.
inline constexpr TextStyle liveTitleField{.size = 16};
inline constexpr TextStyle liveState{.size = 10, .colour = AnchorStyles::stateGrey};
inline constexpr TextStyle locationTip{.size = 10, .colour = Colors::textOnDark};
/// The next and the finish buttons, and a game's name.
inline constexpr TextStyle next{.size = 16};
/// The words over the card's pictures, and the location.
inline constexpr TextStyle onPicture{.size = 12, .colour = Colors::textOnDark};
inline constexpr TextStyle reviewResult{.size = 18, .colour = Colors::secondaryText};
inline constexpr TextStyle reviewText{.size = 14, .colour = Palette::strongText};
inline constexpr TextStyle sectionLetter{.size = 11, .colour = Palette::strongText};
inline constexpr TextStyle sectionTitle{.size = 18, .colour = AnchorStyles::sectionText};

}  // namespace rovane::AnchorStyles
