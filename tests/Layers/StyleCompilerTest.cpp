#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {
namespace {

struct Compiled {
    bool succeeded = false;
    bool madeHeader = false;
    QString header;
    QString errors;
};

Compiled compile(const QByteArray& style) {
    const QTemporaryDir folder;
    QFile input(folder.filePath("Looks.style"));
    input.open(QIODevice::WriteOnly);
    input.write(style);
    input.close();
    QProcess compiler;
    compiler.start(ROVANE_STYLE_COMPILER, {input.fileName(), folder.filePath("Looks.h")});
    compiler.waitForFinished();
    QFile output(folder.filePath("Looks.h"));
    const bool madeHeader = output.open(QIODevice::ReadOnly);
    return {compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0, madeHeader,
            madeHeader ? QString::fromUtf8(output.readAll()) : QString(),
            QString::fromUtf8(compiler.readAllStandardError())};
}

TEST(StyleCompilerTest, EachKindOfValueBecomesAConstantOfItsType) {
    struct Case {
        const char* statement;
        const char* declaration;
    };
    const Case cases[]{
        {"side: 36;", "inline constexpr int side = 36;"},
        {"offset: -4;", "inline constexpr int offset = -4;"},
        {"dimming: 0.3;", "inline constexpr double dimming = 0.3;"},
        {"line: rgb(84, 204, 250);", "inline constexpr QColor line = QColor{84, 204, 250};"},
        {"shade: rgba(0, 0, 0, 13);", "inline constexpr QColor shade = QColor{0, 0, 0, 13};"},
        {"item: size(60, 120);", "inline constexpr QSize item = QSize{60, 120};"},
        {"inset: margins(1, 2, 3, 4);", "inline constexpr QMargins inset = QMargins{1, 2, 3, 4};"},
        {"title: TextStyle { size: 40, colour: rgb(1, 2, 3), bold: true };",
         "inline constexpr TextStyle title = TextStyle{.size = 40, .colour = QColor{1, 2, 3}, .bold = "
         "true};"},
        {"plain: TextStyle {};", "inline constexpr TextStyle plain = TextStyle{};"},
        {"button: ButtonStyle {\n  title: Colors::text,\n  fill: rgba(255, 255, 255, 38)\n};",
         "inline constexpr ButtonStyle button = ButtonStyle{.title = Colors::text, .fill = QColor{255, 255, "
         "255, "
         "38}};"},
        {"rows: int = 3 * Render::kRowHeight;", "inline constexpr int rows = 3 * Render::kRowHeight;"},
        {"tip: TextStyle = body.in(rgb(9, 9, 9));",
         "inline constexpr TextStyle tip = body.in(QColor{9, 9, 9});"},
    };
    for (const Case& testCase : cases) {
        const Compiled compiled =
            compile(QByteArray("namespace rovane::Looks;\n") + testCase.statement + '\n');
        EXPECT_TRUE(compiled.succeeded) << testCase.statement << compiled.errors.toStdString();
        EXPECT_TRUE(compiled.header.contains(testCase.declaration)) << testCase.statement << "\n"
                                                                    << compiled.header.toStdString();
    }
}

TEST(StyleCompilerTest, KeepsTheIncludesNamespacesAndTheCommentsThatDescribe) {
    const Compiled compiled = compile(
        "include \"Ui/Style.h\";\n"
        "/// The rows.\n"
        "namespace rovane::Looks;\n"
        "// Not kept.\n"
        "/// A row's height.\n"
        "height: 44; // beside\n"
        "namespace rovane::Looks::Card;\n"
        "corner: 5;\n");
    ASSERT_TRUE(compiled.succeeded) << compiled.errors.toStdString();
    EXPECT_EQ(compiled.header.section("\n\n", 1, -1).toStdString(),
              "#include \"Ui/Style.h\"\n"
              "\n"
              "/// The rows.\n"
              "namespace rovane::Looks {\n"
              "\n"
              "/// A row's height.\n"
              "inline constexpr int height = 44;\n"
              "\n"
              "}  // namespace rovane::Looks\n"
              "\n"
              "namespace rovane::Looks::Card {\n"
              "\n"
              "inline constexpr int corner = 5;\n"
              "\n"
              "}  // namespace rovane::Looks::Card\n");
}

TEST(StyleCompilerTest, AFaultyFileNamesItsLineAndMakesNoHeader) {
    struct Case {
        const char* style;
        const char* error;
    };
    const Case cases[]{
        {"namespace rovane::Looks;\n\nwidth: Metrics::barHeight;\n",
         ":3: the type of width is not told; write width: Type = Metrics::barHeight"},
        {"side: 36;\n", ":1: a value before any namespace"},
        {"namespace rovane::Looks;\nside: 36\n", ":2: a statement without its ';'"},
        {"namespace rovane::Looks;\nside = 36;\n", ":2: not a value: side = 36"},
    };
    for (const Case& testCase : cases) {
        const Compiled compiled = compile(testCase.style);
        EXPECT_FALSE(compiled.succeeded) << testCase.style;
        EXPECT_FALSE(compiled.madeHeader) << testCase.style;
        EXPECT_TRUE(compiled.errors.contains(testCase.error)) << compiled.errors.toStdString();
    }
}

}  // namespace
}  // namespace rovane
