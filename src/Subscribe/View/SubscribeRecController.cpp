#include "Subscribe/View/SubscribeRecController.h"

#include "Account/Model/AccountRoutes.h"
#include "App/State/RVAPIConfig.h"
#include "Common/Model/Formats.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Common/View/WebImageView.h"
#include "Home/Model/HomeTool.h"
#include "Home/View/HomeRoomGameView.h"
#include "Home/View/HomeStyles.h"
#include "Room/Model/RoomRoutes.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Subscribe/View/SubscribeStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {
namespace {

namespace looks = SubscribeStyles::Recommended;

constexpr int kMostPhoneRooms = 4;
constexpr int kPhoneRoomsAsked = 20;

class Invitation : public View {
public:
    Invitation() : View(Colors::pageBackground) {
        // Square, where the pages' main actions have round corners.
        loginButton_->setStyle(Styles::accentButton);
        loginButton_->onClick([] { Router::shared().open(pages::loginGate, "请先登录"); });
    }

protected:
    void layoutChildren() override {
        place(picture_).size(165, 162).centerX().top(8);
        place(line_).fillWidth().below(picture_, 6).height(20);
        place(loginButton_).fillWidth(20).below(line_, 12).height(40);
    }

private:
    ImageView* picture_ = add<ImageView>("pic_weidenglu");
    Label* line_ = add<Label>("登录即可获得关注主播的动态哦", SubscribeStyles::invitation, Qt::AlignCenter);
    Button* loginButton_ = add<Button>("立即登录", SubscribeStyles::invitationButton);
};

class Heading : public View {
public:
    Heading() : View(Colors::surface) {}

protected:
    void layoutChildren() override { place(title_).fill(); }

private:
    Label* title_ = add<Label>("精彩不断 快来加入", SubscribeStyles::heading, Qt::AlignCenter);
};

/// A phone room: the anchor's picture, square, with the name and the audience over it.
class SubscribeRecMPCell : public View {
public:
    SubscribeRecMPCell() : View(Colors::surface) {
        avatar_->setClipsToCorners(true);
        online_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    void setData(const RVRoomItem& room) {
        avatar_->downloadImage(room.avatar + "-sbig", "default_zarire");
        online_->setText(getNumberFormat(integerValue(room.online)));
        name_->setText(room.nickname);
        setAccessibleName(room.nickname);
        setNeedsLayout();
    }

protected:
    void layoutChildren() override {
        place(avatar_).fill();
        place(strip_).fillWidth().bottom().height(30);
        place(online_).right(5).bottom().height(26).width(70);
        place(onlineIcon_).size(12, 12).right(5 + online_->sizeHint().width() + 3).centerYOn(online_);
        place(name_).left(6).leftOf(onlineIcon_, 4).bottom().height(26);
    }

private:
    WebImageView* avatar_ = add<WebImageView>();
    CoverShade* strip_ = add<CoverShade>();
    ImageView* onlineIcon_ = add<ImageView>("home_online_icon");
    Label* online_ = add<Label>("", SubscribeStyles::coverCaption);
    Label* name_ = add<Label>("", SubscribeStyles::coverName);
};

/// The room-entry rule of this page: the portrait room swipes through the tapped section.
void enter(const std::vector<RVRoomItem>& rooms, int row) {
    RVStatTool::trackEvent("subscribe_rec");
    enterRoom(rooms, row);
}

}  // namespace

SubscribeRecController::SubscribeRecController() : View(Colors::pageBackground) {
    collection_->setHeaderView(std::make_unique<Invitation>(), looks::invitationHeight);
    setSections();
}

void SubscribeRecController::willAppear() {
    if (!loaded_)
        loadData();
}

void SubscribeRecController::layoutChildren() {
    place(collection_).fill();
}

void SubscribeRecController::loadData() {
    struct Load {
        std::vector<RVRoomItem> phoneRooms, entertainment;
        int answers = 0;
    };
    auto load = std::make_shared<Load>();
    // A failure leaves its list empty and shows nothing; the page waits for both answers.
    const auto filling = [this, load](std::vector<RVRoomItem> Load::*list, const char* key) -> Callbacks {
        const auto answered = [this, load] {
            if (++load->answers == 2)
                display(std::move(load->phoneRooms), std::move(load->entertainment));
        };
        return {
            .owner = &load_,
            .success =
                [load, list, key, answered](const Json& reply) {
                    (*load).*list = roomListOf(reply["data"][key]);
                    answered();
                },
            .error = [answered](const Json&) { answered(); },
            .failure = answered,
        };
    };
    HomeTool::loadLivesByChannelID(true, RVAPIConfig::shared().zarireChannelId(), kPhoneRoomsAsked, 1, false,
                                   filling(&Load::phoneRooms, "rooms"));
    HomeTool::loadBaibianRecommend(filling(&Load::entertainment, "banner"));
}

void SubscribeRecController::display(std::vector<RVRoomItem> phoneRooms,
                                     std::vector<RVRoomItem> entertainment) {
    // Whole rows only, and no more than two of them.
    if (phoneRooms.size() % 2 == 1)
        phoneRooms.pop_back();
    if (phoneRooms.size() > kMostPhoneRooms)
        phoneRooms.resize(kMostPhoneRooms);
    phoneRooms_ = std::move(phoneRooms);
    entertainment_ = std::move(entertainment);
    loaded_ = true;
    setSections();
}

void SubscribeRecController::setSections() {
    const double side = Metrics::screenShortSide / 2.0 - HomeStyles::tileGap / 2;
    const bool hasRooms = !phoneRooms_.empty() || !entertainment_.empty();
    collection_->setSections({
        {.footer = {hasRooms ? looks::band : 0}},
        {
            .count = countOf(phoneRooms_),
            .columns = 2,
            .rowLength = side,
            .columnSpacing = HomeStyles::tileGap,
            .rowSpacing = HomeStyles::tileGap,
            .footer = {phoneRooms_.empty() ? 0 : looks::band},
            .cells = cellsOf<SubscribeRecMPCell>(
                [this](SubscribeRecMPCell& cell, int row) { cell.setData(phoneRooms_[row]); }),
            .selected = [this](int row) { enter(phoneRooms_, row); },
        },
        {
            .count = countOf(entertainment_),
            .columns = 2,
            .rowLength = gridTileSize().height(),
            .columnSpacing = HomeStyles::tileGap,
            .header = {entertainment_.empty() ? 0 : looks::headingHeight,
                       entertainment_.empty() ? CellSource{} : cellsOf<Heading>()},
            .footer = {entertainment_.empty() ? 0 : looks::band},
            .cells = cellsOf<HomeRoomGameView>(
                [this](HomeRoomGameView& cell, int row) { cell.setData(entertainment_[row]); }),
            .selected = [this](int row) { enter(entertainment_, row); },
        },
    });
}

}  // namespace rovane
