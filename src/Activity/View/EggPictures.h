#pragma once

#include "Ui/ImageView.h"

namespace rovane::EggPictures {

/// The drop of a gold egg: it falls into the view and bounces to rest, in `kDropFrames` frames.
inline constexpr int kDropFrames = 12;
/// The egg rocking from side to side, once round in `kShakeFrames` frames.
inline constexpr int kShakeFrames = 8;

/// Frames of that size, drawn for the pixel ratio of the screen that shows them.
SpriteView::Frames dropFrames(QSize size, double ratio);
SpriteView::Frames shakeFrames(QSize size, double ratio);

}  // namespace rovane::EggPictures
