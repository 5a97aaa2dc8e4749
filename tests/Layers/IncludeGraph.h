#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace rovane {

/// The folders of a source tree and the includes between them, read from the sources themselves. A
/// folder depends on another when one of its files includes a header of the other by its path from the
/// root ("Room/Model/LiveTool.h").
class IncludeGraph {
public:
    /// Why a folder depends on another: the first of its files that includes one of the other's headers.
    struct Reason {
        QString file;
        QString header;
    };

    /// Reads every source below `root` whose folder `kept` accepts, and keeps only the includes of
    /// headers in such folders.
    static IncludeGraph read(const QDir& root, const std::function<bool(const QString& folder)>& kept);

    /// Each group of folders that reach each other through their includes, as one shortest round trip
    /// ("A -> B -> A") followed by every include between the group's folders, sorted.
    QStringList cycles() const;

private:
    std::vector<QStringList> stronglyConnected() const;
    QStringList shortestRoundTrip(const QStringList& group) const;
    QString describe(const QStringList& group) const;

    std::map<QString, std::map<QString, Reason>> edges_;
};

}  // namespace rovane
