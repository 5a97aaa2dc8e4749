#include "Layers/SourceTree.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {
namespace {

/// The files below `root` that `from` accepts and that include a header below the folder `of`, each with the
/// header it includes.
QStringList includesBetween(const QDir& root, const std::function<bool(const QString& path)>& from,
                            const QString& of) {
    const QRegularExpression include(
        R"re(^\s*#\s*include\s*"()re" + QRegularExpression::escape(of) + R"re(/[^"]+)")re",
        QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator entries(root.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = root.relativeFilePath(entries.next());
        if (!from(path))
            continue;
        QFile file(root.filePath(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const auto& match : include.globalMatch(QString::fromUtf8(file.readAll())))
            found << path + " includes " + match.captured(1);
    }
    found.sort();
    return found;
}

/// The files of a feature's views that include the chat connection's own headers. A view hears the chat
/// through its room's listener and the features' commands, and reaches the connection only as
/// `ChatConnection` hands it over.
QStringList viewsThatIncludeTheChatConnection(const QDir& root) {
    return includesBetween(
        root, [](const QString& path) { return path.section('/', 1, 1).startsWith("View"); },
        "Network/Barrage");
}

TEST(ChatSeamTest, AViewThatIncludesTheConnectionIsNamedAndAModelMay) {
    const QTemporaryDir root;
    writeSource(root, "Room/View/RoomChat.cpp",
                "#include \"Room/View/RoomChat.h\"\n#include \"Network/Barrage/BarrageTool.h\"\n");
    writeSource(root, "Room/View/Portrait/Card.h", "  #include \"Network/Barrage/ChatFrame.h\"\n");
    writeSource(root, "Room/Model/RoomSession.cpp", "#include \"Network/Barrage/BarrageTool.h\"\n");
    writeSource(root, "Chat/View/List.cpp",
                "// #include \"Network/Barrage/BarrageTool.h\" is what a view never does\n"
                "#include \"Chat/Model/ChatConnection.h\"\n");
    EXPECT_EQ(viewsThatIncludeTheChatConnection(QDir(root.path())),
              QStringList({"Room/View/Portrait/Card.h includes Network/Barrage/ChatFrame.h",
                           "Room/View/RoomChat.cpp includes Network/Barrage/BarrageTool.h"}));
}

TEST(ChatSeamTest, NoViewOfTheProductIncludesTheChatConnection) {
    const QStringList found = viewsThatIncludeTheChatConnection(QDir(ROVANE_SOURCE_DIR));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

TEST(ChatSeamTest, TheChatConnectionReadsNothingOfTheApplicationsState) {
    // What it signs in with is handed to it: the session and the configuration are the room's to read.
    const QStringList found = includesBetween(
        QDir(ROVANE_SOURCE_DIR), [](const QString& path) { return path.startsWith("Network/Barrage/"); },
        "App/State");
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
}  // namespace rovane
