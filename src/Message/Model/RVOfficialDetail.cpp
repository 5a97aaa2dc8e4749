#include "Message/Model/RVOfficialDetail.h"

#include <QFile>

namespace rovane {

std::optional<RVOfficialDetail> RVOfficialDetail::fromReply(const Json& reply) {
    const Json data = reply["data"];
    if (!data.isObject())
        return std::nullopt;
    return RVOfficialDetail{.title = data["title"].safeString(),
                            .dateline = data["dateline"].safeString(),
                            .brief = data["brief"].safeString(),
                            .content = data["content"].safeString()};
}

QString RVOfficialDetail::pageHtml(const QString& pageTemplate) const {
    const std::array texts{title.toHtmlEscaped(), dateline.toHtmlEscaped(), brief.toHtmlEscaped()};
    std::size_t filled = 0;
    QString page;
    page.reserve(pageTemplate.size() + content.size() + title.size() + brief.size() + dateline.size());
    for (qsizetype at = 0; at < pageTemplate.size(); ++at) {
        const QChar next = at + 1 < pageTemplate.size() ? pageTemplate[at + 1] : QChar();
        if (pageTemplate[at] == '%' && next == '%') {
            page += '%';
            ++at;
        } else if (pageTemplate[at] == '%' && next == '@' && filled < texts.size()) {
            page += texts[filled++];
            ++at;
        } else {
            page += pageTemplate[at];
        }
    }
    return page + content;
}

QString officialDetailTemplate() {
    QFile file(":/message/RVOfficialDetailStyle.html");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace rovane
