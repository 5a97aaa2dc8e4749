#pragma once

#include "Records/RVRoomConfig.h"

namespace rovane {

/// A picture of the home tab's carousel, with where a tap leads.
struct RVBannerModel {
    QString roomId;
    QString title;
    QString spic;
    QString bpic;
    /// A jump code or a web address.
    QString url;
    RVRoomItem room;

    static RVBannerModel fromJson(const Json& json);
    /// The big picture, or else the small one.
    QString picture() const { return bpic.isEmpty() ? spic : bpic; }
};

/// The banners of a reply that have a picture, in order. Titles and taps both index this one list.
std::vector<RVBannerModel> bannersOf(const Json& array);

}  // namespace rovane
