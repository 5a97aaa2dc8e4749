#pragma once

#include "Platform/InteractiveVideoKit.h"

namespace rovane {

/// The desktop has no interactive-video service: its layer is a labelled chip over the player, whose
/// sheet lets the person, or a test, raise what the layer would: a page to open, or its own ad.
class DesktopInteractiveVideo : public InteractiveVideoKit {
public:
    static constexpr auto kLabel = "互动视频";

    /// The pages that the chip's links open lie under `pagesBase`.
    explicit DesktopInteractiveVideo(QString pagesBase) : pagesBase_(std::move(pagesBase)) {}

    QWidget* makeView(QWidget& player, const Setup& setup, InteractiveVideoLayer& layer) override;
    /// The address that a link of that kind ("red", "link", "picture") opens.
    QString pageOf(const QString& kind) const;

private:
    QString pagesBase_;
};

}  // namespace rovane
