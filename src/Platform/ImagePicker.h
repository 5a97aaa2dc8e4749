#pragma once

#include "Platform/Scope.h"

#include <QImage>

#include <functional>

namespace rovane {

/// The phone's camera and photo library.
class ImagePicker : public Service<ImagePicker> {
public:
    enum class Source { Camera, Library };

    virtual ~ImagePicker() = default;

    /// `picked` runs once the picker has gone: with the chosen picture, or a null one when the person gave
    /// up, so that the page beneath can take up again what the picker interrupted.
    virtual void pickImage(Source source, std::function<void(const QImage&)> picked) = 0;
};

}  // namespace rovane
