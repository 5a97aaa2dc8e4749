#pragma once

#include "Ui/Style.h"

#include <QSize>

#include <memory>

namespace rovane {

class Page;
class Popup;

/// What the partner game's views share: their card and their sizes on a small screen.
namespace PartnerViews {

/// The text 2 points smaller on a screen at most 320 points wide.
TextStyle fitted(const TextStyle& style);
bool isSmallScreen();
/// 0.9 of the screen's width by 280.
QSize cardSize();
/// A card with its own stack of pages, which follow-up pages are pushed onto.
Popup* presentCard(std::unique_ptr<Page> root);

}  // namespace PartnerViews

}  // namespace rovane
