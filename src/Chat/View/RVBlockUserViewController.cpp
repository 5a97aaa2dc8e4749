#include "Chat/View/RVBlockUserViewController.h"

#include "Account/Model/AccountRoutes.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Chat/Model/ChatLines.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/View/ChatStyles.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Router.h"
#include "Common/View/RVBaseCell.h"
#include "Platform/Device.h"
#include "Room/Model/LiveTool.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

namespace looks = ChatStyles::BlockedViewers;

/// One muted viewer, with the button that lifts the mute.
class RVBlockUserCell : public RVBaseCell {
public:
    RVBlockUserCell() {
        unblock_->setFill(Colors::accent);
        unblock_->setCornerRadius(13);
        line_->setMaxLines(1);
        setSeparatorInset(0);
        unblock_->onClick([this] { callIfSet(unBlockUser_, model_); });
    }

    void setModel(const RVBlockUserModel& model, std::function<void(const RVBlockUserModel&)> unBlockUser) {
        name_->setText(model.blockName);
        const QString when =
            QDateTime::fromSecsSinceEpoch(integerValue(model.createTime)).toString("MM-dd HH:mm");
        detail_->setText(
            QString("%1 · %2禁言 · %3").arg(model.operateName, model.type == 2 ? "永久" : "今日", when));
        line_->setText(model.msg.isEmpty() ? QString() : "“" + model.msg + "”");
        model_ = model;
        unBlockUser_ = std::move(unBlockUser);
    }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(unblock_).right(12).centerY().size(56, 26);
        place(name_).left(12).top(looks::textTop).leftOf(unblock_, 10).height(20);
        place(detail_).left(12).below(name_, looks::lineGap).leftOf(unblock_, 10).height(16);
        place(line_).left(12).below(detail_, looks::lineGap).leftOf(unblock_, 10).height(16);
    }

private:
    Label* name_ = add<Label>("", ChatStyles::rowTitle);
    Label* detail_ = add<Label>("", ChatStyles::blockedDetail);
    Label* line_ = add<Label>("", ChatStyles::blockedLine);
    Button* unblock_ = add<Button>("解禁", ChatStyles::unblock);
    RVBlockUserModel model_;
    std::function<void(const RVBlockUserModel&)> unBlockUser_;
};

std::vector<RVBlockUserModel> mutesOf(const Json& reply) {
    return listOf<RVBlockUserModel>(reply["data"]["blocks"]);
}

}  // namespace

RVBlockUserViewController::RVBlockUserViewController(QString roomId, QSize contentSize)
    : roomId_(std::move(roomId)),
      contentSize_(contentSize),
      title_(add<Label>("禁言管理", ChatStyles::rowTitle)),
      closeBtn_(add<Button>(Icon{"login_close", "关闭"})),
      divider_(add<Hairline>()),
      tableView_(add<RVBaseTableView>()) {
    setBackground(Colors::surface);
    tableView_->setBackground(Qt::transparent);
    closeBtn_->onClick([this] { close(); });
    // The sheet is laid out for one orientation: a turn closes it.
    connect(&Device::shared(), &Device::orientationChanged, this, [this] { close(); });
    loader_.emplace(tableView_, PagedLoader<RVBlockUserModel>::Source{
                                    .request =
                                        [this](int page, bool, const Callbacks& callbacks) {
                                            LiveTool::loadBlockUsers(roomId_, LiveTool::blockedUsersPageSize,
                                                                     page, callbacks);
                                        },
                                    .parse =
                                        [this](const Json& reply) {
                                            std::vector<RVBlockUserModel> mutes = mutesOf(reply);
                                            if (!mutes.empty())
                                                ++pagesLoaded_;
                                            return mutes;
                                        },
                                    .parseFirstPage =
                                        [this](const Json& reply) {
                                            pagesLoaded_ = 1;
                                            return mutesOf(reply);
                                        },
                                    .changed = [this] { showRows(); },
                                    .isLastPage =
                                        [this](const Json& reply, int) {
                                            return pagesLoaded_ * LiveTool::blockedUsersPageSize >=
                                                   reply["data"]["cnt"].safeInt();
                                        },
                                    // Once every mute is listed, the footer goes.
                                    .footer = {.hidesAtEnd = true},
                                });
    loader_->refresh();
}

void RVBlockUserViewController::show(const QString& roomId, QSize contentSize) {
    Popup::show(std::make_unique<RVBlockUserViewController>(roomId, contentSize),
                {.position = PopupOptions::Position::Bottom, .size = contentSize});
}

void RVBlockUserViewController::showForViewer(const QString& roomId, bool manages, QSize contentSize) {
    if (!RVSession::shared().isLogin())
        return Router::shared().open(pages::loginGate, "尚未登录，请先登录?");
    if (!manages)
        return CommonFunc::showAlert("您没有权限管理禁言用户");
    show(roomId, contentSize);
}

void RVBlockUserViewController::close() {
    if (auto* popup = nearest<Popup>(this))
        popup->dismiss();
}

void RVBlockUserViewController::layoutChildren() {
    place(title_).left(12).top(10).height(18).right(50);
    place(closeBtn_).right(35).top(2).size(30, 30);
    place(divider_).fillWidth().top(34).height(1);
    place(tableView_).fillWidth().top(looks::listTop).bottom();
}

void RVBlockUserViewController::showRows() {
    tableView_->setSections({{
        .count = countOf(loader_->items),
        .rowLength = looks::rowHeight,
        .cells = cellsOf<RVBlockUserCell>([this](RVBlockUserCell& cell, int row) {
            cell.setModel(loader_->items[size_t(row)],
                          [this](const RVBlockUserModel& model) { unBlockUser(model); });
        }),
    }});
}

void RVBlockUserViewController::unBlockUser(const RVBlockUserModel& model) {
    const bool sent = ChatLines::sendMute(ChatConnection::shared(), {.type = int(model.type),
                                                                     .lifted = true,
                                                                     .uid = model.blockUid,
                                                                     .ip = model.ip,
                                                                     .name = model.blockName,
                                                                     .line = model.msg});
    // While the mute stands, its row stays: the lift did not go out.
    if (!sent)
        return CommonFunc::showTip("聊天服务器未连接，解禁失败");
    std::erase(loader_->items, model);
    showRows();
}

}  // namespace rovane
