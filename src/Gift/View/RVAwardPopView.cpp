#include "Gift/View/RVAwardPopView.h"

#include "Common/Model/CommonFunc.h"
#include "Common/View/Palette.h"
#include "Gift/View/GiftStyles.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

namespace looks = GiftStyles::Award;

constexpr qint64 kGoldPerMultiple = 200;
constexpr int kLinesShown = 3;

/// Its leading sign and digits, as the platform writes the gold of one win.
qint64 leadingNumber(const QString& text) {
    qsizetype end = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return text.first(end).toLongLong();
}

}  // namespace

RVAwardPopView::RVAwardPopView(StyledText text) {
    setFrame({QPoint(), looks::cardSize});
    textLabel_->setMaxLines(0);
    textLabel_->setAlignment(Qt::AlignCenter);
    textLabel_->setLineSpacing(5);
    textLabel_->setStyledText(std::move(text));
    submit_ = add<Button>(Icon{"tip_queding", "确定"});
    submit_->onClick([this] {
        if (auto* popup = nearest<Popup>(this))
            popup->dismiss();
    });
}

StyledText RVAwardPopView::getAwardByDict(const Json& command) {
    StyledText text;
    const QJsonObject award = command["award"].safeDict();
    int shown = 0;
    for (auto entry = award.begin(); entry != award.end(); ++entry) {
        if (CommonFunc::isEmptyString(entry.key()))
            continue;
        if (shown == kLinesShown) {
            text.push_back({"...", {}, {}, {}});
            break;
        }
        ++shown;
        const QString count = Json(entry.value()).safeString();
        const qint64 multiple = leadingNumber(entry.key().trimmed()) / kGoldPerMultiple;
        text.push_back({count, GiftStyles::awardCount, {}, {}});
        text.push_back({QString(" 个%1倍金币\n").arg(multiple), {}, {}, {}});
    }
    text.push_back(
        {QString("你成功get %1 枚金币!").arg(command["total"].safeString()), GiftStyles::awardTotal, {}, {}});
    return text;
}

Popup* RVAwardPopView::show(const Json& command) {
    return Popup::show(std::make_unique<RVAwardPopView>(getAwardByDict(command)));
}

void RVAwardPopView::layoutChildren() {
    place(background_).fill();
    place(submit_).size(220, 42).centerX().bottom(20);
    place(textLabel_).fillWidth(10).height(134).bottom(20 + 42);
}

}  // namespace rovane
