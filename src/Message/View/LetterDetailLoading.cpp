#include "Message/View/LetterDetailLoading.h"

#include "Account/Model/UserTool.h"
#include "Common/View/Messages.h"

namespace rovane {

void loadLetterDetail(View* page, View* area, qint64 letterId,
                      std::function<void(RVPrivateLetterDetail detail)> loaded) {
    CommonFunc::showLoadingMessage("正在加载", area);
    const auto failed = [page, area] {
        CommonFunc::clearAllMessages(area);
        CommonFunc::showMessage("请检查网络", page);
    };
    UserTool::getPrivateLetterDetailWithID(
        letterId, {
                      .owner = page,
                      .success =
                          [area, loaded](const Json& reply) {
                              CommonFunc::clearAllMessages(area);
                              if (reply["data"].isObject())
                                  loaded(RVPrivateLetterDetail::fromJson(reply["data"]));
                          },
                      .error = [failed](const Json&) { failed(); },
                      .failure = failed,
                  });
}

}  // namespace rovane
