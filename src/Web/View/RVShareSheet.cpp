#include "Web/View/RVShareSheet.h"

#include "Subscribe/Model/BlackRoomTool.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Pictures.h"
#include "Ui/Popup.h"
#include "Ui/Screen.h"
#include "Ui/ScrollView.h"
#include "Web/View/WebStyles.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rovane {

namespace looks = WebStyles::ShareSheet;
namespace videoLooks = WebStyles::VideoShareSheet;

namespace {

/// The sheets that are up; each is one of its kind.
struct ShareSheets : Service<ShareSheets> {
    QPointer<RVShareSheet> share;
    QPointer<VideoShareSheet> video;
};

const std::vector<RVShare>& allTargets() {
    static const std::vector<RVShare> targets{
        {ShareType::WeChatMoments, "微信朋友圈", "pyq_video_share_normal"},
        {ShareType::WeChatFriends, "微信好友", "weixin_video_share_normal"},
        {ShareType::QQFriends, "手机QQ", "qq_video_share_normal"},
        {ShareType::QZone, "QQ空间", "qzone_video_share_normal"},
        {ShareType::Weibo, "新浪微博", "sina_video_share_normal"},
    };
    return targets;
}

/// Weibo takes a share through the web where its app is missing; WeChat and QQ need theirs.
std::vector<RVShare> availableTargets() {
    const bool weChat = RVShareTool::isWXAppInstalled();
    const bool qq = RVShareTool::isQQAppInstalled();
    std::vector<RVShare> targets;
    for (const RVShare& target : allTargets()) {
        const bool isWeChat =
            target.type == ShareType::WeChatMoments || target.type == ShareType::WeChatFriends;
        const bool isQQ = target.type == ShareType::QQFriends || target.type == ShareType::QZone;
        if ((isWeChat && !weChat) || (isQQ && !qq))
            continue;
        targets.push_back(target);
    }
    return targets;
}

const std::vector<RVShare>& gameData() {
    static const std::vector<RVShare> items{
        {ShareType::CopyLink, "复制直播间地址", "copy_video_share_normal"},
        {ShareType::Report, "举报", "warn_video_share_normal"},
    };
    return items;
}

const std::vector<RVShare>& h5Data() {
    static const std::vector<RVShare> items{
        {ShareType::Refresh, "刷新", "refresh_allshare"},
        {ShareType::OpenInBrowser, "在safari中打开", "safari_allshare"},
        {ShareType::CopyLink, "复制链接", "copy_video_share_normal"},
    };
    return items;
}

const std::vector<RVShare>& videoData() {
    static const std::vector<RVShare> items = [] {
        std::vector<RVShare> all = allTargets();
        all.push_back({ShareType::CopyLink, "复制链接", "copy_video_share_normal"});
        all.push_back({ShareType::Report, "举报", "warn_video_share_normal"});
        return all;
    }();
    return items;
}

/// A share target of the sheet: its picture, and under it its name, in two lines where one does not
/// hold it.
class RVShareCell : public Button {
public:
    explicit RVShareCell(const RVShare& item) : RVShareCell(item, WebStyles::shareTarget) {}

protected:
    RVShareCell(const RVShare& item, const TextStyle& style)
        : picture_(item.image), name_(add<Label>(item.name, style, Qt::AlignHCenter | Qt::AlignTop)) {
        setPicture(item.image);
        setContentAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setAccessibleName(item.name);
        name_->setMaxLines(2);
    }

    void layoutChildren() override {
        place(name_).fillWidth().top(Pictures::naturalSize(picture_).height() + looks::nameGap).bottom();
    }

private:
    QString picture_;
    Label* name_;
};

/// The same over the full-screen player's dark ground.
class VideoShareCell : public RVShareCell {
public:
    explicit VideoShareCell(const RVShare& item) : RVShareCell(item, WebStyles::videoShareTarget) {}
};

/// A sheet on its way out takes no new content: a show then brings up a sheet of its own.
template <typename Sheet>
Sheet* staying(Sheet* sheet) {
    const Popup* popup = sheet ? nearest<Popup>(sheet) : nullptr;
    return popup && !popup->isDismissed() ? sheet : nullptr;
}

void notify(const ShareFinished& finished, ShareType type, int state) {
    if (finished)
        finished(type, state);
}

void copyLink(const RVShareContent& content, const ShareFinished& finished) {
    QGuiApplication::clipboard()->setText(content.url);
    notify(finished, ShareType::CopyLink, ShareState::Succeeded);
}

}  // namespace

void RVShareSheet::showWithContent(const RVShareContent& content, ShareFinished finished) {
    showWithContent(content, std::move(finished), Row::Game);
}

void RVShareSheet::showH5WithContent(const RVShareContent& content, ShareFinished finished) {
    showWithContent(content, std::move(finished), Row::Web);
}

RVShareSheet* RVShareSheet::current() {
    return staying(ShareSheets::shared().share.data());
}

QString RVShareSheet::tipAfter(ShareType type) {
    switch (type) {
    case ShareType::CopyLink:
        return "复制链接成功";
    case ShareType::Report:
        return "已收到举报,感谢反馈";
    default:
        return "分享成功";
    }
}

void RVShareSheet::showWithContent(const RVShareContent& content, ShareFinished finished, Row row) {
    RVShareSheet* sheet = current();
    if (!sheet) {
        auto made = std::make_unique<RVShareSheet>();
        sheet = made.get();
        Popup::show(std::move(made), {.position = PopupOptions::Position::Bottom,
                                      .size = {Metrics::screenShortSide, looks::sheetHeight},
                                      .dimming = looks::dimming,
                                      .topmost = true});
        ShareSheets::shared().share = sheet;
    }
    sheet->shareContent_ = content;
    sheet->finished_ = std::move(finished);
    sheet->setRow(row);
}

RVShareSheet::RVShareSheet()
    : View(WebStyles::shareSheetGround),
      shareScroll_(add<ScrollView>(Qt::Horizontal)),
      separator_(add<View>(WebStyles::shareSheetLine)),
      otherScroll_(add<ScrollView>(Qt::Horizontal)),
      cancelBtn_(add<Button>("取消", WebStyles::shareCancel)) {
    cancelBtn_->setFill(Colors::surface);
    cancelBtn_->setFill(Colors::pressedRow, Button::Pressed);
    cancelBtn_->onClick([this] { hide(); });
    fill(shareScroll_, availableTargets());
}

void RVShareSheet::setRow(Row row) {
    for (QWidget* child : otherScroll_->content()->findChildren<Button*>(Qt::FindDirectChildrenOnly))
        delete child;
    fill(otherScroll_, row == Row::Web ? h5Data() : gameData());
}

void RVShareSheet::fill(ScrollView* scroll, const std::vector<RVShare>& items) {
    int left = 0;
    for (const RVShare& item : items) {
        Button* button = scroll->content()->add<RVShareCell>(item);
        button->setGeometry({QPoint(left, 0), looks::itemSize});
        button->onClick([this, type = item.type] { shareType(type); });
        left += looks::itemSize.width() + looks::itemGap;
    }
    scroll->setInsets(looks::rowInset, looks::rowInset);
    scroll->setContentLength(std::max(0, left - looks::itemGap));
    scroll->scrollToTop();
}

void RVShareSheet::layoutChildren() {
    place(shareScroll_).fillWidth().top().height(looks::rowHeight);
    place(separator_).left(looks::separatorInset).right(0).below(shareScroll_).height(1);
    place(otherScroll_).fillWidth().below(separator_).height(looks::rowHeight);
    place(cancelBtn_).fillWidth().bottom().height(looks::cancelHeight);
}

void RVShareSheet::hide() {
    if (auto* popup = nearest<Popup>(this))
        popup->dismiss();
}

void RVShareSheet::shareType(ShareType type) {
    // The callback may open what lies over the sheet, so the sheet goes first.
    hide();
    switch (type) {
    case ShareType::CopyLink:
        copyLink(shareContent_, finished_);
        break;
    case ShareType::Refresh:
    case ShareType::OpenInBrowser:
        notify(finished_, type, ShareState::Succeeded);
        break;
    case ShareType::Report:
        notify(finished_, type, ShareState::Succeeded);
        BlackRoomTool::showUserBlockRoomAlert();
        break;
    default:
        if (shareContent_.shareType != RVShareContent::Kind::LinkCard)
            RVShareTool::shareImageWithType(type, shareContent_, finished_);
        else
            RVShareTool::shareWithType(type, shareContent_, finished_);
    }
}

void VideoShareSheet::showWithContent(const RVShareContent& content, ShareFinished finished) {
    VideoShareSheet* sheet = current();
    if (!sheet) {
        auto made = std::make_unique<VideoShareSheet>();
        sheet = made.get();
        Popup::show(std::move(made),
                    {.size = Screen::current().size(), .dimming = videoLooks::dimming, .topmost = true});
        ShareSheets::shared().video = sheet;
    }
    sheet->shareContent_ = content;
    sheet->finished_ = std::move(finished);
}

bool VideoShareSheet::isShow() {
    return current() != nullptr;
}

VideoShareSheet* VideoShareSheet::current() {
    return staying(ShareSheets::shared().video.data());
}

VideoShareSheet::VideoShareSheet()
    : titleLabel_(add<Label>("分享到", WebStyles::videoShareTitle, Qt::AlignCenter)),
      collection_(add<ScrollView>(Qt::Horizontal)) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    int left = 0;
    for (const RVShare& item : videoData()) {
        Button* button = collection_->content()->add<VideoShareCell>(item);
        button->setGeometry({QPoint(left, 0), videoLooks::itemSize});
        button->onClick([this, type = item.type] { shareType(type); });
        left += videoLooks::itemSize.width() + videoLooks::itemGap;
    }
    collection_->setContentLength(left - videoLooks::itemGap);
}

void VideoShareSheet::layoutChildren() {
    const int rowWidth = static_cast<int>(collection_->contentLength());
    place(collection_)
        .width(std::min(rowWidth, width()))
        .height(videoLooks::itemSize.height())
        .centerX()
        .centerY(videoLooks::rowDrop);
    place(titleLabel_).fillWidth().height(videoLooks::titleHeight).above(collection_, videoLooks::titleGap);
}

void VideoShareSheet::hide() {
    if (auto* popup = nearest<Popup>(this))
        popup->dismiss();
}

void VideoShareSheet::shareType(ShareType type) {
    hide();
    switch (type) {
    case ShareType::Report:
        notify(finished_, type, ShareState::Succeeded);
        break;
    case ShareType::CopyLink:
        copyLink(shareContent_, finished_);
        break;
    default:
        // Only what the share tool reports reaches the opener: a success of its own here would show
        // "分享成功" for a share that failed, and twice for one that worked.
        RVShareTool::shareWithType(type, shareContent_, finished_);
    }
}

}  // namespace rovane
