#pragma once

#include "Home/Model/RVThemeManager.h"
#include "Ui/Pictures.h"

namespace rovane {

/// The skin's picture for the tag, or else the catalogue's picture of that name.
inline QPixmap resourceWithTag(const QString& tag) {
    const QString file = RVThemeManager::shared().pictureFile(tag);
    QPixmap skinned = file.isEmpty() ? QPixmap() : QPixmap(file, "PNG");
    if (skinned.isNull())
        return Pictures::named(tag);
    skinned.setDevicePixelRatio(static_cast<double>(skinned.width()) / Pictures::naturalSize(tag).width());
    return skinned;
}

}  // namespace rovane
