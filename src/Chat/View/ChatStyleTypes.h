#pragma once

#include "Ui/Pictures.h"

#include <QImage>

#include <array>

/// The kinds of look that only the chat has, whose values are in its styles.
namespace rovane::ChatStyles {

/// The dark shadow that hugs the strokes of a line over a picture and fades out this far beyond them.
struct TextShadow {
    double growth = 0;
    int blur = 0;
    double opacity = 0;
};

/// The shadow of a shape, at the shape's pixel ratio; it is painted at the shadow's opacity.
inline QImage castShadow(const QImage& shape, const TextShadow& shadow) {
    QImage cast = blurred(grown(shape, shadow.growth), int(shadow.blur * shape.devicePixelRatio()));
    cast.setDevicePixelRatio(shape.devicePixelRatio());
    return cast;
}

/// The sizes that the preview of the chat's settings offers, one for each choice.
using PreviewSizes = std::array<int, 3>;

}  // namespace rovane::ChatStyles
