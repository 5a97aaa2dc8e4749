#include "Layers/ClassUses.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <vector>

namespace rovane {
namespace {

struct Source {
    QString path;
    QString text;
};

struct Declaration {
    QString name;
    QString header;
    qsizetype bodyStart = 0;
    qsizetype bodyEnd = 0;
};

/// The text with its comments and string literals blanked, so that positions stay where they were.
QString withoutComments(const QString& text) {
    static const QRegularExpression comments(R"re(//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*")re",
                                             QRegularExpression::DotMatchesEverythingOption);
    QString plain = text;
    for (const auto& match : comments.globalMatch(text)) {
        for (qsizetype at = match.capturedStart(); at < match.capturedEnd(); ++at) {
            if (plain[at] != '\n')
                plain[at] = ' ';
        }
    }
    return plain;
}

/// The code, and the style files, whose values may be of a class's type.
std::vector<Source> sourcesOf(const QDir& root) {
    std::vector<Source> sources;
    QDirIterator entries(root.path(), {"*.h", "*.cpp", "*.style"}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        if (file.open(QIODevice::ReadOnly))
            sources.push_back(
                {root.relativeFilePath(file.fileName()), withoutComments(QString::fromUtf8(file.readAll()))});
    }
    return sources;
}

/// Where the brace that opens at `open` closes, or the end of the text.
qsizetype closingBrace(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype at = open; at < text.size(); ++at) {
        if (text[at] == '{')
            ++depth;
        else if (text[at] == '}' && --depth == 0)
            return at;
    }
    return text.size();
}

std::vector<Declaration> declarationsOf(const Source& header) {
    static const QRegularExpression declaration(
        R"re((?<!enum )\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^{;()]*)?\{)re");
    std::vector<Declaration> found;
    for (const auto& match : declaration.globalMatch(header.text)) {
        const qsizetype open = match.capturedEnd() - 1;
        found.push_back(
            {match.captured(1), header.path, match.capturedStart(), closingBrace(header.text, open)});
    }
    return found;
}

/// A use is any mention but in the class's own body, an include, and the first line of a member's
/// definition, which starts at the line's start and names the class with "::".
bool isUsedIn(const Declaration& declared, const Source& source) {
    if (!source.text.contains(declared.name))
        return false;
    const QRegularExpression mention("\\b" + declared.name + "\\b");
    for (const auto& match : mention.globalMatch(source.text)) {
        const qsizetype at = match.capturedStart();
        if (source.path == declared.header && at >= declared.bodyStart && at <= declared.bodyEnd)
            continue;
        const qsizetype lineStart = source.text.lastIndexOf('\n', at) + 1;
        const QString line = source.text.mid(lineStart, source.text.indexOf('\n', at) - lineStart);
        if (line.startsWith('#'))
            continue;
        const bool definesMember = !line.front().isSpace() && line.contains(declared.name + "::");
        if (!definesMember)
            return true;
    }
    return false;
}

}  // namespace

QStringList classesWithoutUse(const QDir& root) {
    const std::vector<Source> sources = sourcesOf(root);
    QStringList unused;
    for (const Source& header : sources) {
        if (!header.path.endsWith(".h"))
            continue;
        for (const Declaration& declared : declarationsOf(header)) {
            const bool used = std::ranges::any_of(
                sources, [&declared](const Source& source) { return isUsedIn(declared, source); });
            if (!used)
                unused << declared.name + " (" + declared.header + ")";
        }
    }
    unused.sort();
    unused.removeDuplicates();
    return unused;
}

}  // namespace rovane
