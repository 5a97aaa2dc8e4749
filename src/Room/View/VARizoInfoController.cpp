#include "Room/View/VARizoInfoController.h"

#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Screen.h"
#include "Ui/ScrollView.h"

namespace rovane {
namespace looks = RoomStyles::Diagnostics;

VARizoInfoController::VARizoInfoController(const QString& logInfo)
    : title_(add<Label>("直播信息", RoomStyles::cardTitle, Qt::AlignCenter)),
      scroller_(add<ScrollView>()),
      text_(scroller_->content()->add<Label>(logInfo, RoomStyles::liveInfo)),
      closeBtn_(add<Button>(Icon{"room_pop_close", "关闭"})) {
    setStyle(Styles::card);
    setClipsToCorners(true);
    text_->setMaxLines(0);
    text_->setLineSpacing(4);
    closeBtn_->onClick([this] { dismiss(); });
}

void VARizoInfoController::present(const QString& logInfo) {
    Screen::current().presentCard(std::make_unique<VARizoInfoController>(logInfo), looks::cardSize);
}

void VARizoInfoController::layoutChildren() {
    place(title_).fillWidth().top(0).height(looks::titleHeight);
    place(closeBtn_).size(RoomStyles::cardCloseSide, RoomStyles::cardCloseSide).top(8).right(8);
    place(scroller_).fillWidth().below(title_).bottom(looks::margin);
    const int textWidth = width() - 2 * looks::margin;
    place(text_).left(looks::margin).top(0).width(textWidth).height(text_->heightForWidth(textWidth));
    scroller_->setContentLength(text_->height());
}

}  // namespace rovane
