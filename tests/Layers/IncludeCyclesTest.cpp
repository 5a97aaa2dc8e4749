#include "Layers/IncludeGraph.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {
namespace {

/// The core: state, network and every feature's model, over the shared records.
bool inCore(const QString& folder) {
    static const QRegularExpression core(R"(^(Records|App/State|Network(/.*)?|[^/]+/Model(/.*)?)$)");
    return core.match(folder).hasMatch();
}

/// Includes that still close a cycle, each until the change that removes it. None may be added; each goes
/// once its include does.
const std::vector<IncludeGraph::Include> kAwaited{};

/// Writes each file with the headers it includes.
void writeTree(const QTemporaryDir& root, const std::map<QString, QStringList>& files) {
    for (const auto& [path, headers] : files) {
        QDir(root.path()).mkpath(path.section('/', 0, -2));
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& header : headers)
            file.write(QString("#include \"%1\"\n").arg(header).toUtf8());
    }
}

TEST(IncludeCyclesTest, AFolderThatReachesItselfThroughOthersIsNamedWithTheIncludesThatCloseIt) {
    const QTemporaryDir root;
    writeTree(root, {
                        {"Records/Record.h", {}},
                        {"Gift/Model/Gift.h", {"Records/Record.h", "Room/Model/Room.h"}},
                        {"Room/Model/Room.h", {"Records/Record.h"}},
                        {"Room/Model/Room.cpp", {"Room/Model/Room.h", "Network/Chat.h"}},
                        {"Network/Chat.h", {"Gift/Model/Gift.h"}},
                        // Views are above the core: their includes do not count.
                        {"Gift/View/GiftView.h", {"Gift/Model/Gift.h"}},
                        {"Records/Picture.h", {"Gift/View/GiftView.h"}},
                    });
    const QStringList cycles = IncludeGraph::read(QDir(root.path()), inCore).cycles();
    ASSERT_EQ(cycles.size(), 1) << cycles.join('\n').toStdString();
    EXPECT_EQ(cycles.first(),
              "Gift/Model -> Room/Model -> Network -> Gift/Model\n"
              "  Gift/Model -> Room/Model: Gift/Model/Gift.h includes Room/Model/Room.h\n"
              "  Network -> Gift/Model: Network/Chat.h includes Gift/Model/Gift.h\n"
              "  Room/Model -> Network: Room/Model/Room.cpp includes Network/Chat.h");
}

TEST(IncludeCyclesTest, SeparateCyclesAreNamedApartAndATreeHasNone) {
    const QTemporaryDir root;
    writeTree(root, {
                        {"App/State/Global.h", {"User/Model/User.h"}},
                        {"User/Model/User.h", {"App/State/Global.h"}},
                        {"Chat/Model/Line.h", {"Records/Json.h"}},
                        {"Records/Json.h", {"Chat/Model/Line.h"}},
                        {"Home/Model/Tab.h", {"User/Model/User.h", "Chat/Model/Line.h"}},
                    });
    EXPECT_EQ(IncludeGraph::read(QDir(root.path()), inCore).cycles().size(), 2);

    const QTemporaryDir tree;
    writeTree(tree, {
                        {"Records/User.h", {}},
                        {"App/State/Global.h", {"Records/User.h"}},
                        {"Network/Api.h", {"App/State/Global.h", "Records/User.h"}},
                        {"Home/Model/Tab.h", {"Network/Api.h", "Records/User.h"}},
                    });
    EXPECT_TRUE(IncludeGraph::read(QDir(tree.path()), inCore).cycles().isEmpty());
}

TEST(IncludeCyclesTest, ACycleGoesOnlyWithEveryIncludeThatMakesOneOfItsEdges) {
    const QTemporaryDir root;
    writeTree(root, {
                        {"Room/Model/Room.h", {}},
                        {"Network/Chat.h", {"Room/Model/Room.h"}},
                        {"Network/Chat.cpp", {"Network/Chat.h", "Room/Model/Room.h"}},
                        {"Room/Model/Room.cpp", {"Network/Chat.h"}},
                    });
    const IncludeGraph graph = IncludeGraph::read(QDir(root.path()), inCore);
    const IncludeGraph::Include header{"Network/Chat.h", "Room/Model/Room.h"};
    const IncludeGraph::Include source{"Network/Chat.cpp", "Room/Model/Room.h"};
    EXPECT_TRUE(graph.contains(header));
    EXPECT_FALSE(graph.contains({"Network/Chat.cpp", "Network/Chat.h"}));
    EXPECT_EQ(graph.without({header}).cycles().size(), 1);
    EXPECT_TRUE(graph.without({header, source}).cycles().isEmpty());
    EXPECT_FALSE(graph.without({header}).contains(header));
}

TEST(IncludeCyclesTest, TheCoreHasNoIncludeCycleBetweenFolders) {
    const IncludeGraph core = IncludeGraph::read(QDir(ROVANE_SOURCE_DIR), inCore);
    for (const IncludeGraph::Include& include : kAwaited)
        EXPECT_TRUE(core.contains(include))
            << "no longer there, so no longer awaited: " << include.file.toStdString() << " includes "
            << include.header.toStdString();
    const QStringList cycles = core.without(kAwaited).cycles();
    EXPECT_TRUE(cycles.isEmpty()) << cycles.join("\n\n").toStdString();
    for (const QString& awaited : core.cycles())
        qInfo().noquote() << "Awaited:" << awaited;
}

}  // namespace
}  // namespace rovane
