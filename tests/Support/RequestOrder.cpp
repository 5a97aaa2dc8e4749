#include "RequestOrder.h"

#include "Network/RVNetWorkManager.h"

#include <QChildEvent>
#include <QNetworkAccessManager>
#include <QTimer>

namespace rovane {

RequestOrder::RequestOrder() {
    auto* network = RVNetWorkManager::shared().findChild<QNetworkAccessManager*>();
    Q_ASSERT(network);
    network->installEventFilter(this);
}

int RequestOrder::positionOf(const QString& path) const {
    for (std::size_t position = 0; position < paths_.size(); ++position) {
        if (paths_[position].contains('/' + path))
            return static_cast<int>(position);
    }
    return -1;
}

bool RequestOrder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        paths_.emplace_back();
        noteAddressOf(static_cast<int>(paths_.size()) - 1, static_cast<QChildEvent*>(event)->child());
    }
    return QObject::eventFilter(watched, event);
}

void RequestOrder::noteAddressOf(int position, QObject* child) {
    QTimer::singleShot(0, this, [this, position, reply = QPointer(child)] {
        if (const auto* built = qobject_cast<QNetworkReply*>(reply.data())) {
            paths_[position] = built->url().path();
        }
    });
}

}  // namespace rovane
