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
    /// A file's include of a header, both by their paths from the root.
    struct Include {
        QString file;
        QString header;

        bool operator==(const Include&) const = default;
    };

    /// Reads every source below `root` whose folder `kept` accepts, and keeps only the includes of
    /// headers in such folders.
    static IncludeGraph read(const QDir& root, const std::function<bool(const QString& folder)>& kept);

    /// Each group of folders that reach each other through their includes, as one shortest round trip
    /// ("A -> B -> A") followed by every include between the group's folders, sorted.
    QStringList cycles() const;

    bool contains(const Include& include) const;
    /// The graph as it would be if those files did not include those headers.
    IncludeGraph without(const std::vector<Include>& includes) const;

private:
    std::vector<QStringList> stronglyConnected() const;
    QStringList shortestRoundTrip(const QStringList& group) const;
    QString describe(const QStringList& group) const;

    /// For each folder, the folders whose headers it includes, with the includes that make each edge.
    std::map<QString, std::map<QString, std::vector<Include>>> edges_;
};

}  // namespace rovane
