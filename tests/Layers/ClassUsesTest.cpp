#include "Layers/ClassUses.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {
namespace {

void write(const QTemporaryDir& root, const QString& path, const QByteArray& text) {
    QDir(root.path()).mkpath(path.section('/', 0, -2));
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(ClassUsesTest, OnlyAMentionOutsideTheClassAndItsDefinitionsIsAUse) {
    QTemporaryDir root;
    write(root, "A/Page.h",
          "class Page {\n    Page();\n    static Page* make();\n};\n"
          "class Made {};\n"
          "class Mentioned {};\n"
          "enum class Kind { one };\n");
    write(root, "A/Page.cpp",
          "#include \"A/Page.h\"\n"
          "// Mentioned is only named here in a comment.\n"
          "Page::Page() {}\n"
          "Page* Page::make() {\n    return nullptr;\n}\n"
          "void open() { auto* page = new Made; const char* text = \"Mentioned\"; }\n");
    EXPECT_EQ(classesWithoutUse(QDir(root.path())), QStringList({"Mentioned (A/Page.h)", "Page (A/Page.h)"}));
}

/// Classes built ahead of the screens that are to show them, each until the change that wires it in: the
/// broadcaster's fans ranking, the remote switches of the interactive video, the ad's count-down, and the
/// proof of a bound phone that the rooms' rewards ask for. None may be added.
const QStringList kAwaited{
    "MPFansRankView (Room/View/Portrait/MPFansRankView.h)",
    "RVRemoteConfig (App/State/RVRemoteConfig.h)",
    "RVTimerBtn (Common/View/RVTimerBtn.h)",
    "RVVerifyBindingViewController (Account/View/BindingPhonePages.h)",
};

TEST(ClassUsesTest, EveryClassOfTheProductIsUsedByTheProduct) {
    const QStringList unused = classesWithoutUse(QDir(ROVANE_SOURCE_DIR));
    for (const QString& awaited : kAwaited)
        EXPECT_TRUE(unused.contains(awaited))
            << "in use now, so no longer awaited: " << awaited.toStdString();
    QStringList unexpected = unused;
    for (const QString& awaited : kAwaited)
        unexpected.removeAll(awaited);
    EXPECT_TRUE(unexpected.isEmpty()) << "used by tests alone, or by nothing:\n"
                                      << unexpected.join("\n").toStdString();
}

}  // namespace
}  // namespace rovane
