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

    /// `picked` gets the chosen picture; nothing is called when the person gives up.
    virtual void pickImage(Source source, std::function<void(const QImage&)> picked) = 0;
};

}  // namespace rovane
