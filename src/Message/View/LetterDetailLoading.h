#pragma once

#include "Message/Model/RVPrivateLetter.h"
#include "Ui/View.h"

namespace rovane {

/// Loads a letter for a page, under "正在加载" on `area`. Any failure says "请检查网络" on the page, whatever
/// the platform's reason; a reply without a letter leaves the page as it is.
void loadLetterDetail(View* page, View* area, qint64 letterId,
                      std::function<void(RVPrivateLetterDetail detail)> loaded);

}  // namespace rovane
