#pragma once

#include "Common/View/Palette.h"

namespace rovane::PartnerStyles {

/// A row of the partner's forms and lists.
inline constexpr int rowHeight = 44;
/// The small print of the treasure hunt.
inline constexpr QColor huntWarning{255, 0, 0};

// The treasure hunt's panel: dark wood and gold.
inline const QColor headerTitle{"#3d2410"};
inline const QColor header{"#c9a15e"};
inline const QColor headerEnd{"#a8793a"};
inline const QColor ground{"#35220e"};
inline const QColor counter{"#a67444"};
inline const QColor gold{"#e7ae77"};
inline const QColor tabFrame{"#5a3a1a"};
inline const QColor tabSelected{"#8a5a2b"};
inline const QColor tabIdle{"#4a2f14"};
inline const QColor slot{"#4a2f14"};
// The clue card.
inline const QColor cardText{"#462606"};
inline const QColor cardGround{"#f6e3c4"};
inline const QColor cardButton{"#b24b1a"};
inline const QColor cardButtonTitle{"#e3ad7a"};
inline const QColor cardButtonPressed{"#cb8152"};
// The gift-pack panel.
inline const QColor packGround{32, 22, 10};
inline const QColor packLine{"#c1b15b"};
inline const QColor packCard{24, 11, 9};
inline const QColor packSelectedBorder{205, 192, 145};
inline const QColor packName{"#e1d9b6"};
inline const QColor packHint{"#939191"};
inline const QColor packDetails{"#85755b"};
// The forms in their cards.
inline const QColor formBar{226, 226, 226};
inline const QColor formServer{205, 205, 205};
inline const QColor formBorder{"#d0d0d0"};
inline const QColor receivedGround{"#d8402f"};
inline const QColor receivedButton{242, 218, 47};
inline const QColor receivedButtonTitle{"#6b3e12"};

inline constexpr TextStyle checkMark{.size = 18, .colour = Colors::accent};
/// A form's label and a server to choose.
inline constexpr TextStyle formText{.size = 15};
inline constexpr TextStyle formTitle{.size = 16};
inline constexpr TextStyle huntTitle{.size = 17};
inline constexpr TextStyle packClaim{.size = 16, .colour = Palette::strongText};
inline constexpr TextStyle packClose{.size = 15, .colour = Palette::strongText};
inline constexpr TextStyle packHintText{.size = 10};
inline constexpr TextStyle packTitle{.size = 17, .colour = Palette::strongText};
inline constexpr TextStyle panelTitle{.size = 15};
inline constexpr TextStyle prizeAccount{.size = 14};
inline constexpr TextStyle prizeServer{.size = 14, .colour = Colors::secondaryText};
inline constexpr TextStyle receivedConfirm{.size = 16};
inline constexpr TextStyle receivedTitle{.size = 17, .colour = Colors::textOnDark};
inline constexpr TextStyle serverChoice{.size = 14, .colour = Palette::strongText};
/// A pack's level, and the small print of the treasure hunt.
inline constexpr TextStyle smallText{.size = 12};
/// The words of the treasure hunt's panels and the packs, in their colours.
inline constexpr TextStyle text{.size = 14};

}  // namespace rovane::PartnerStyles
