#pragma once

#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Home/View/HomeStyles.h"
#include "Records/RVRoomConfig.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

/// The dark strip along the bottom of a cover, which keeps white text readable.
class CoverShade : public View {
public:
    CoverShade() {
        setGradient(Colors::black(0), Colors::black(0.55));
        setTouchPolicy(TouchPolicy::Ignores);
    }
};

/// The room tile of the grids: a cover with the online count, and below it the anchor and the title.
class HomeRoomGameView : public View {
public:
    /// Hosts size their cells from this: the tile is that much higher than its cover.
    static constexpr int kBelowCover = 58;

    HomeRoomGameView();

    void setData(const RVRoomItem& room);
    void showLocation(bool shows);
    const RVRoomItem& data() const { return data_; }

protected:
    void layoutChildren() override;
    /// For tiles that style the texts their own way.
    Label* titleLabel() const { return titleLabel_; }
    Label* nameLabel() const { return nameLabel_; }
    WebImageView* avatar() const { return avatar_; }

private:
    RVRoomItem data_;
    WebImageView* imageView_ = add<WebImageView>();
    CoverShade* shade_ = add<CoverShade>();
    Label* onlineLabel_ = add<Label>("", HomeStyles::overPicture, Qt::AlignRight);
    ImageView* onlineIcon_ = add<ImageView>("home_online_icon");
    ImageView* locationIcon_ = add<ImageView>("home_rec_location");
    Label* locationLabel_ = add<Label>("火星", HomeStyles::overPicture);
    WebImageView* avatar_ = add<WebImageView>();
    ImageView* gender_ = add<ImageView>();
    Label* nameLabel_ = add<Label>("", HomeStyles::tileTitle);
    Label* titleLabel_ = add<Label>("", HomeStyles::tileCaption);
};

/// A tile that shows its location: the grids of the entertainment tab.
class LocatedRoomTile : public HomeRoomGameView {
public:
    LocatedRoomTile() { showLocation(true); }
};

/// The tile of the recommendation page's first section: a large cover with the title over it.
class HomeRoomRecView : public View {
public:
    HomeRoomRecView();

    void setData(const RVRoomItem& room);

protected:
    void layoutChildren() override;

private:
    WebImageView* cover_ = add<WebImageView>();
    CoverShade* shade_ = add<CoverShade>();
    Label* titleLabel_ = add<Label>("", HomeStyles::coverTitle);
    Label* nameLabel_ = add<Label>("", HomeStyles::detail);
    ImageView* onlineIcon_ = add<ImageView>("room_online_icon");
    Label* onlineLabel_ = add<Label>("", HomeStyles::detail, Qt::AlignRight);
};

/// The small location pill over a picture.
class LocationPill : public Button {
public:
    explicit LocationPill(const QString& picture);
};

/// A square of the entertainment page's recommended row: the anchor's picture and name.
class EntertainBaibianRecCell : public View {
public:
    EntertainBaibianRecCell();

    void setData(const RVRoomItem& room);

protected:
    void layoutChildren() override;

private:
    WebImageView* avatar_ = add<WebImageView>();
    CoverShade* shade_ = add<CoverShade>();
    Label* nameLabel_ = add<Label>("", HomeStyles::overPicture);
    LocationPill* location_ = add<LocationPill>("home_rec_location");
};

/// A card of the mobile broadcasts page: the anchor's picture across the width, and a line about them.
class EntertainZarireCell : public View {
public:
    /// Below the picture.
    static constexpr int kBelowPicture = 64;

    EntertainZarireCell();

    void setData(const RVRoomItem& room);

protected:
    void layoutChildren() override;

private:
    View* container_ = add<View>(Colors::surface);
    WebImageView* bigAvatar_ = container_->add<WebImageView>();
    CoverShade* shade_ = container_->add<CoverShade>();
    Label* titleLabel_ = container_->add<Label>("", HomeStyles::coverTitle);
    LocationPill* location_ = container_->add<LocationPill>("mp_location_big");
    WebImageView* smallAvatar_ = container_->add<WebImageView>();
    Label* nameLabel_ = container_->add<Label>("", HomeStyles::title);
    ImageView* onlineIcon_ = container_->add<ImageView>("room_online_icon");
    Label* onlineLabel_ = container_->add<Label>("", HomeStyles::detail);
};

/// The cover of a tile in a grid of two columns: its height for the screen's width.
double coverHeight();
/// A tile of such a grid, with what lies below its cover.
QSizeF gridTileSize(double belowCover = HomeRoomGameView::kBelowCover);

}  // namespace rovane
