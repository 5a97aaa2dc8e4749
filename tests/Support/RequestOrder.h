#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <vector>

namespace rovane {

/// The order in which the client issued its requests. The sandbox sees them in the order its threads
/// happen to take them, which under load is not the order they left in; this watches the client's own
/// network manager, where a reply object is made the moment a request is issued.
class RequestOrder : public QObject {
public:
    RequestOrder();

    /// Where the first request to `path` (as the sandbox names it, "anchor/guess.list") stands, or -1 when
    /// none was issued.
    int positionOf(const QString& path) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// At ChildAdded the reply is still being built, so its address is read a moment later.
    void noteAddressOf(int position, QObject* child);

    std::vector<QString> paths_;
};

}  // namespace rovane
