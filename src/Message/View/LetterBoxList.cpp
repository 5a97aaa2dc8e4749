#include "Message/View/LetterBoxList.h"

#include "Account/Model/UserTool.h"
#include "Common/Model/Notifications.h"
#include "Common/View/Messages.h"
#include "Common/View/PageOpening.h"
#include "Common/View/Palette.h"
#include "Message/View/MessageStyles.h"
#include "Message/View/RVLetterDetailViewController.h"
#include "Message/View/RVOffcialLetterController.h"
#include "Message/View/RVPrivateLetterCell.h"
#include "Platform/Clock.h"

namespace rovane {
namespace {

constexpr auto kNetworkFailure = "请检查网络";

void requestBox(LetterBox box, int page, const Callbacks& callbacks) {
    if (box == LetterBox::Inbox)
        UserTool::recieveLetterBoxWithPageNum(page, callbacks);
    else
        UserTool::sendLetterBoxWithPageNum(page, callbacks);
}

}  // namespace

LetterBoxList::LetterBoxList(LetterBox box)
    : View(Colors::surface),
      box_(box),
      loader_(myTableView_,
              {
                  .request = [this](int page, bool,
                                    const Callbacks& callbacks) { requestBox(box_, page, callbacks); },
                  // A later page that logs no letters brings none, whatever its days hold; a refresh
                  // knows an empty box by its total.
                  .parse =
                      [this](const Json& reply) {
                          return rowsIf(!reply["data"]["logs"].safeArray().empty(), reply);
                      },
                  .parseFirstPage =
                      [this](const Json& reply) {
                          return rowsIf(reply["data"]["total"].safeInteger() > 0, reply);
                      },
                  .changed = [this] { setSections(); },
                  .isLastPage = [](const Json&,
                                   int itemsInReply) { return itemsInReply < UserTool::letterBoxPageSize; },
                  .failed =
                      [this](const Json& reply, bool firstPage) {
                          // The send box keeps a refusal of a later page to itself.
                          if (firstPage || box_ == LetterBox::Inbox || reply.isNull())
                              reportFailure(reply);
                      },
                  .footer = {.hidesAtEnd = true},
              }) {
    setSections();
}

std::vector<RVPrivateLetter> LetterBoxList::rowsIf(bool hasLetters, const Json& reply) {
    if (!hasLetters)
        return {};
    std::vector<RVPrivateLetter> rows = lettersOfReply(reply, Clock::now());
    for (RVPrivateLetter& letter : rows)
        prepare(letter);
    return rows;
}

void LetterBoxList::setSections() {
    myTableView_->setSections({{
        .count = countOf(loader_.items),
        .rowLength = RVPrivateLetterCell::kHeight,
        .cells = cellsOf<RVPrivateLetterCell>([this](RVPrivateLetterCell& cell, int row) {
            cell.setIsRecieve(box_ == LetterBox::Inbox);
            cell.setModel(loader_.items[row]);
            cell.setActions(actionsFor(row));
        }),
        .selected = [this](int row) { opened(row); },
    }});
}

void LetterBoxList::reportFailure(const Json& reply) {
    if (reply.isNull())
        CommonFunc::showMessage(kNetworkFailure, this);
    else
        CommonFunc::showTip(reply["message"].safeString(), this);
}

std::optional<int> LetterBoxList::rowOf(qint64 letterId) const {
    const auto found = std::ranges::find(loader_.items, letterId, &RVPrivateLetter::ID);
    if (found == loader_.items.end())
        return std::nullopt;
    return int(found - loader_.items.begin());
}

void LetterBoxList::deleteLetter(qint64 letterId) {
    const std::optional<int> row = rowOf(letterId);
    if (!row)
        return;
    auto& items = loader_.items;
    RVPrivateLetter removed = items[size_t(*row)];
    items.erase(items.begin() + *row);
    setSections();
    const auto putBack = [this, row = *row, removed](const Json& reply) {
        auto& items = loader_.items;
        items.insert(items.begin() + std::min(row, countOf(items)), removed);
        setSections();
        reportFailure(reply);
    };
    UserTool::deletePrivateLetter(int(box_), letterId,
                                  {
                                      .owner = this,
                                      .error = putBack,
                                      .failure = [putBack] { putBack({}); },
                                  });
}

RVRecieveBoxController::RVRecieveBoxController() : LetterBoxList(LetterBox::Inbox) {
    setAccessibleName("收件箱");
    refreshData();
}

std::vector<SwipeAction> RVRecieveBoxController::actionsFor(int row) {
    const RVPrivateLetter& letter = dataArr()[size_t(row)];
    std::vector<SwipeAction> actions{{"删除", Palette::coral, [this, id = letter.ID] {
                                          const std::optional<int> at = rowOf(id);
                                          return !at || deleteBlk(*at);
                                      }}};
    if (!letter.official) {
        actions.push_back({letter.refuse ? "接收" : "拒收",
                           letter.refuse ? Colors::accent : MessageStyles::refusedColor,
                           [this, id = letter.ID] {
                               const std::optional<int> at = rowOf(id);
                               return !at || refuseBlk(*at);
                           }});
    }
    return actions;
}

bool RVRecieveBoxController::deleteBlk(int row) {
    const RVPrivateLetter& letter = dataArr()[size_t(row)];
    if (letter.isAttachmentPending())
        CommonFunc::showAlert("您有附件没领取");
    else
        deleteLetter(letter.ID);
    return true;
}

bool RVRecieveBoxController::refuseBlk(int row) {
    const RVPrivateLetter& letter = dataArr()[size_t(row)];
    const qint64 senderId = letter.uid;
    const bool refused = !letter.refuse;
    setRefused(senderId, refused);
    // The list pages no further until it is refreshed.
    endPaging();
    const auto flipBack = [this, senderId, refused](const Json& reply) {
        setRefused(senderId, !refused);
        reportFailure(reply);
    };
    constexpr int kRefuse = 1;
    constexpr int kAccept = 2;
    UserTool::setPrivateLetterRefuseType(refused ? kRefuse : kAccept, senderId,
                                         {
                                             .owner = this,
                                             .error = flipBack,
                                             .failure = [flipBack] { flipBack({}); },
                                         });
    return true;
}

void RVRecieveBoxController::setRefused(qint64 senderId, bool refused) {
    for (RVPrivateLetter& letter : letters()) {
        if (letter.uid == senderId)
            letter.refuse = refused;
    }
    setSections();
}

void LetterBoxList::markRead(RVPrivateLetter& letter, qint64 readtype) {
    letter.readtype = readtype;
    myTableView_->refillCells();
    UserTool::setPrivateLetterReadTypeWithletterBoxType(
        int(box_), letter.ID,
        {.owner = this, .failure = [this] { CommonFunc::showMessage(kNetworkFailure, this); }});
}

void RVRecieveBoxController::opened(int row) {
    RVPrivateLetter& letter = letters()[size_t(row)];
    // Told to the platform too, so that a letter once read is not unread at the next visit.
    markRead(letter, 1);
    if (!letter.official) {
        rovane::pushPage(std::make_unique<RVLetterDetailViewController>(letter.ID, true));
        return;
    }
    auto page = std::make_unique<RVOffcialLetterController>([this, id = letter.ID] { deleteLetter(id); },
                                                            [this, id = letter.ID] {
                                                                if (const std::optional<int> at = rowOf(id)) {
                                                                    letters()[size_t(*at)].getAttachment =
                                                                        true;
                                                                    myTableView()->refillCells();
                                                                }
                                                            });
    page->setID(letter.ID);
    page->setHaveAttachment(letter.isAttachmentPending());
    rovane::pushPage(std::move(page));
}

RVSendBoxViewController::RVSendBoxViewController() : LetterBoxList(LetterBox::SendBox) {
    setAccessibleName("发件箱");
    refreshData();
    connect(&Notifications::shared(), &Notifications::privateLetterNeedRefreshed, this,
            [this] { refreshData(); });
}

void RVSendBoxViewController::prepare(RVPrivateLetter& letter) {
    letter.readtype = 1;
    letter.refuse = false;
}

std::vector<SwipeAction> RVSendBoxViewController::actionsFor(int row) {
    return {{"删除", MessageStyles::refusedColor, [this, id = dataArr()[size_t(row)].ID] {
                 deleteLetter(id);
                 return true;
             }}};
}

void RVSendBoxViewController::opened(int row) {
    RVPrivateLetter& letter = letters()[size_t(row)];
    constexpr int kOpenedInSendBox = 2;
    markRead(letter, kOpenedInSendBox);
    rovane::pushPage(std::make_unique<RVLetterDetailViewController>(letter.ID, false));
}

}  // namespace rovane
