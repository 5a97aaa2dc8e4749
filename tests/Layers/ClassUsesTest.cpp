#include "Layers/ClassUses.h"
#include "Layers/SourceTree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(ClassUsesTest, OnlyAMentionOutsideTheClassAndItsDefinitionsIsAUse) {
    QTemporaryDir root;
    writeSource(root, "A/Page.h",
                "class Page {\n    Page();\n    static Page* make();\n};\n"
                "class Made {};\n"
                "class Mentioned {};\n"
                "enum class Kind { one };\n");
    writeSource(root, "A/Page.cpp",
                "#include \"A/Page.h\"\n"
                "// Mentioned is only named here in a comment.\n"
                "Page::Page() {}\n"
                "Page* Page::make() {\n    return nullptr;\n}\n"
                "void open() { auto* page = new Made; const char* text = \"Mentioned\"; }\n");
    EXPECT_EQ(classesWithoutUse(QDir(root.path())), QStringList({"Mentioned (A/Page.h)", "Page (A/Page.h)"}));
}

TEST(ClassUsesTest, EveryClassOfTheProductIsUsedByTheProduct) {
    const QStringList unused = classesWithoutUse(QDir(ROVANE_SOURCE_DIR));
    EXPECT_TRUE(unused.isEmpty()) << "used by tests alone, or by nothing:\n"
                                  << unused.join("\n").toStdString();
}

}  // namespace
}  // namespace rovane
