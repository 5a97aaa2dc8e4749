#include "Layers/IncludeGraph.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <deque>

namespace rovane {

namespace {

QString folderOf(const QString& path) {
    return path.section('/', 0, -2);
}

QStringList includesOf(const QString& path) {
    // A style file includes what its values name as `include "…";`.
    static const QRegularExpression include(R"re(^\s*(?:#\s*)?include\s*"([^"]+)")re",
                                            QRegularExpression::MultilineOption);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList headers;
    for (const auto& match : include.globalMatch(QString::fromUtf8(file.readAll())))
        headers << match.captured(1);
    return headers;
}

}  // namespace

IncludeGraph IncludeGraph::read(const QDir& root, const std::function<bool(const QString&)>& kept) {
    IncludeGraph graph;
    QStringList files;
    QDirIterator entries(root.path(), {"*.h", "*.cpp", "*.style"}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << root.relativeFilePath(entries.next());
    files.sort();
    for (const QString& file : files) {
        const QString from = folderOf(file);
        if (!kept(from))
            continue;
        graph.edges_[from];
        for (const QString& header : includesOf(root.filePath(file))) {
            const QString to = folderOf(header);
            if (to != from && kept(to))
                graph.edges_[from][to].push_back({file, header});
        }
    }
    return graph;
}

QStringList IncludeGraph::cycles() const {
    QStringList found;
    for (const QStringList& group : stronglyConnected())
        found << describe(group);
    return found;
}

bool IncludeGraph::contains(const Include& include) const {
    const auto out = edges_.find(folderOf(include.file));
    if (out == edges_.end())
        return false;
    const auto edge = out->second.find(folderOf(include.header));
    return edge != out->second.end() && std::ranges::find(edge->second, include) != edge->second.end();
}

IncludeGraph IncludeGraph::without(const std::vector<Include>& includes) const {
    IncludeGraph graph = *this;
    for (auto& [from, out] : graph.edges_) {
        for (auto& [to, made] : out)
            std::erase_if(made, [&](const Include& include) {
                return std::ranges::find(includes, include) != includes.end();
            });
        std::erase_if(out, [](const auto& edge) { return edge.second.empty(); });
    }
    return graph;
}

/// Tarjan's algorithm, with its recursion: a source tree's folders are few.
std::vector<QStringList> IncludeGraph::stronglyConnected() const {
    struct Mark {
        int index = 0;
        int lowest = 0;
        bool onStack = false;
    };
    std::map<QString, Mark> marks;
    QStringList stack;
    std::vector<QStringList> groups;
    int next = 0;
    std::function<void(const QString&)> visit = [&](const QString& folder) {
        marks[folder] = {next, next, true};
        ++next;
        stack << folder;
        if (const auto out = edges_.find(folder); out != edges_.end()) {
            for (const auto& [to, includes] : out->second) {
                if (!marks.contains(to)) {
                    visit(to);
                    marks[folder].lowest = std::min(marks[folder].lowest, marks[to].lowest);
                } else if (marks[to].onStack) {
                    marks[folder].lowest = std::min(marks[folder].lowest, marks[to].index);
                }
            }
        }
        if (marks[folder].lowest != marks[folder].index)
            return;
        QStringList group;
        QString member;
        do {
            member = stack.takeLast();
            marks[member].onStack = false;
            group << member;
        } while (member != folder);
        if (group.size() > 1) {
            group.sort();
            groups.push_back(group);
        }
    };
    for (const auto& [folder, out] : edges_)
        if (!marks.contains(folder))
            visit(folder);
    std::ranges::sort(groups);
    return groups;
}

/// A breadth-first walk from the group's first folder back to itself, through the group only.
QStringList IncludeGraph::shortestRoundTrip(const QStringList& group) const {
    const QString start = group.first();
    std::map<QString, QString> cameFrom;
    std::deque<QString> queue{start};
    while (!queue.empty()) {
        const QString folder = queue.front();
        queue.pop_front();
        for (const auto& [to, includes] : edges_.at(folder)) {
            if (!group.contains(to) || cameFrom.contains(to))
                continue;
            cameFrom[to] = folder;
            if (to == start) {
                QStringList trip{start};
                for (QString step = folder; step != start; step = cameFrom[step])
                    trip.prepend(step);
                trip.prepend(start);
                return trip;
            }
            queue.push_back(to);
        }
    }
    return group;
}

QString IncludeGraph::describe(const QStringList& group) const {
    QStringList lines{shortestRoundTrip(group).join(" -> ")};
    for (const QString& from : group)
        for (const auto& [to, includes] : edges_.at(from))
            if (group.contains(to))
                lines << QString("  %1 -> %2: %3 includes %4")
                             .arg(from, to, includes.front().file, includes.front().header);
    return lines.join('\n');
}

}  // namespace rovane
