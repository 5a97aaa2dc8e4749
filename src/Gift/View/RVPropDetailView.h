#pragma once

#include "Gift/Model/RVProp.h"
#include "Records/RVRoomInfo.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

class ImageView;
class MPGiftView;
class Popup;
class WebImageView;

/// A prop of the backpack: what it is, how many the viewer holds, and its use, allowed only where and at the
/// tier that the prop says.
class RVPropDetailView : public View {
public:
    static constexpr int kWidth = 270;
    /// A use of `count`, with the card while it stays open to show what is left, or null once it closed. The
    /// card that stays open takes no other use until it hears `useEnded`.
    using Use = std::function<void(RVPropDetailView* detail, const RVProp& prop, qint64 count)>;

    /// Without `onUse` the use button does nothing.
    RVPropDetailView(const RVProp& prop, const RVRoomInfo& room, Use onUse = {});

    static Popup* show(const RVProp& prop, const RVRoomInfo& room, Use onUse);

    /// Shows the holding anew after a use.
    void setUserProp(const RVProp& prop);
    /// The use asked for has had its answer, whichever it was: the button takes the next one.
    void useEnded() { useUnderWay_ = false; }
    void close();
    qint64 useCount() const { return useCount_; }

protected:
    void layoutChildren() override;

private:
    void use();
    void step(int by);
    qint64 held() const { return prop_.lightProp ? prop_.lightProp->count : 0; }
    bool isFragment() const { return prop_.type == qint64(PropType::Fragment); }
    bool isTimeLimited() const;
    /// The most the stepper may reach: holdings, or for fragments the items they compose.
    qint64 mostUses() const;

    RVProp prop_;
    RVRoomInfo room_;
    Use used_;
    qint64 useCount_ = 1;
    bool stepperShown_ = false;
    /// A card that stays open takes no second use while the first waits for its answer.
    bool useUnderWay_ = false;
    Button* closeButton_;
    WebImageView* picture_;
    ImageView* fragmentBadge_;
    Label* name_;
    Label* count_;
    /// How long a time-limited holding lasts; no height for one that is for ever.
    Label* validity_;
    Label* txt_;
    Label* unsupported_;
    View* separator_;
    Button* minus_;
    Label* useCountLabel_;
    Button* plus_;
    Button* useButton_;
};

/// Carries out a use that the detail asked for, by the prop's kind, and reports success with the kind. The
/// replies belong to `owner`; the detail, while it is still open, shows what is left, and hears when the use
/// has ended, however it ended.
namespace PropUse {

/// With the kind used and, for a rename card, the new nickname.
using Used = std::function<void(PropType, const QString& nickname)>;

/// A rename card in landscape first closes `giftView` and turns the screen.
void use(Owner owner, QPointer<RVPropDetailView> detail, const RVProp& prop, qint64 count,
         const RVRoomInfo& room, QPointer<MPGiftView> giftView, Used usedSuccess);

}  // namespace PropUse

}  // namespace rovane
