#pragma once

#include "Platform/Scope.h"

#include <QImage>

namespace rovane {

/// The pictures that the application already holds, for the records, which lie below the picture cache
/// and the catalogue. The application provides it; without it a record has no pictures.
class HeldPictures {
public:
    virtual ~HeldPictures() = default;

    /// The picture once downloaded from `address`, or a null image when none is kept.
    virtual QImage downloaded(const QString& address) const = 0;
    /// A picture of the catalogue, drawn at `size`.
    virtual QImage named(const QString& name, QSize size) const = 0;
};

}  // namespace rovane
