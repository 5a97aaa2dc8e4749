#include "Layers/SourceTree.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace rovane {
namespace {

/// The folders of views: the toolkit's, the shell's, the desktop's stand-ins for the platform's services and
/// those of each feature.
QStringList viewFolders(const QDir& root) {
    QStringList folders{"Ui", "App/Shell", "Platform/Desktop"};
    for (const QString& feature : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (root.exists(feature + "/View"))
            folders << feature + "/View";
    }
    return folders;
}

/// Where the looks are named, and the pictures that are drawn in code with colours of their own.
bool keepsLiterals(const QString& path) {
    static const QRegularExpression exempt(
        R"re((^Ui/Style\.(h|cpp)|^Common/View/Palette\.h|Styles\.h|Pictures\.(h|cpp))$)re");
    return exempt.match(path).hasMatch();
}

/// A line without what follows `//`, so that a comment may name a colour.
QString withoutComment(const QString& line) {
    static const QRegularExpression comment(R"re((^|\s)//.*$)re");
    return QString(line).remove(comment);
}

/// The arguments of the call whose opening parenthesis is at `open`, split at the commas between them.
QStringList argumentsAt(const QString& line, qsizetype open) {
    QStringList arguments{QString()};
    int depth = 0;
    bool quoted = false;
    for (qsizetype at = open + 1; at < line.size(); ++at) {
        const QChar character = line[at];
        if (quoted) {
            if (character == '\\')
                arguments.back() += line[at++];
            else if (character == '"')
                quoted = false;
        } else if (character == '"') {
            quoted = true;
        } else if (character == '(' || character == '{') {
            ++depth;
        } else if (character == ')' || character == '}') {
            if (depth-- == 0)
                break;
        } else if (character == ',' && depth == 0) {
            arguments << QString();
            continue;
        }
        arguments.back() += character;
    }
    return arguments;
}

/// What the line sets by hand that a style names: a colour, the font of a text, or its size kept as a
/// number. A font is made from a style (`Fonts::of`), so a size that reaches a font by any other way, through
/// whatever functions pass it on, is named where the font is made. Transparent is no colour at all.
QStringList looksOf(const QString& line) {
    static const QRegularExpression colour(
        R"re(QColor(\s+\w+)?\s*[({]\s*(\d|"#)|QColor::from\w+\(|"#[0-9A-Fa-f]{6}|\bQt::(white|black|red|green|blue|cyan|)re"
        R"re(magenta|yellow|gray|darkGray|lightGray|dark(Red|Green|Blue|Cyan|Magenta|Yellow))\b)re");
    static const QRegularExpression fontOfSize(R"re(Fonts::(regular|bold)\(\s*\d)re");
    static const QRegularExpression font(R"re(Fonts::(regular|bold)\(|\bset(Pixel|Point)Size(F)?\()re");
    static const QRegularExpression size(R"re((\.size|[fF]ontSize)\s*=\s*\d+)re");
    QStringList found;
    if (const auto match = colour.match(line); match.hasMatch())
        found << "colour " + match.captured(0);
    if (const auto match = fontOfSize.match(line); match.hasMatch())
        found << "font size " + match.captured(0);
    else if (const auto other = font.match(line); other.hasMatch())
        found << "font " + other.captured(0);
    if (const auto match = size.match(line); match.hasMatch())
        found << "font size " + match.captured(0);
    return found;
}

/// The sizes given as numbers to the texts of the controls made in `text` (labels, buttons, fields and code
/// buttons), each with the offset of its call: a number written out, alone or as the one value of a style
/// made in place, or one kept under a name that says it is a font's size. The size follows the text, which is
/// the first argument unless one that comes later is written out, as where a form's row takes its measures
/// first or a code button its count's format.
std::vector<std::pair<qsizetype, QString>> textSizesOf(const QString& text) {
    static const QRegularExpression call(R"re(\b(Label|Button|TextField|TextArea|CodeButton)>?\()re");
    static const QRegularExpression number(R"re(^\s*(\{\s*)?(\d+|\w*[fF]ontSize)\s*\}?\s*$)re");
    std::vector<std::pair<qsizetype, QString>> found;
    for (const auto& match : call.globalMatch(text)) {
        const QStringList arguments = argumentsAt(text, match.capturedEnd(0) - 1);
        const auto written = std::find_if(arguments.rbegin(), arguments.rend(), [](const QString& argument) {
            return argument.contains('"') || argument.contains("QString");
        });
        const qsizetype size = written == arguments.rend() ? 1 : arguments.rend() - written;
        if (size < arguments.size() && number.match(arguments[size]).hasMatch())
            found.emplace_back(match.capturedStart(0),
                               match.captured(1) + " of " + arguments[size].trimmed());
    }
    return found;
}

/// The looks written by hand in the files of `folders` below `root`, as "path:line: what", and the measures
/// that two files keep alike, with one name and value, which belong in a style that both take. A class's
/// own constant is named by its class, and counts for none.
QStringList looksByHand(const QDir& root, const QStringList& folders) {
    static const QRegularExpression measure(
        R"re(^constexpr\s+(?:int|double|qreal|QSize|QSizeF|QMargins)\s+(k\w+)\s*(=\s*[^;]+|\{[^}]*\});)re");
    QStringList found;
    std::map<QString, std::set<QString>> measures;
    for (const QString& folder : folders) {
        QDirIterator entries(root.filePath(folder), {"*.h", "*.cpp"}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = root.relativeFilePath(entries.next());
            QFile file(root.filePath(path));
            if (keepsLiterals(path) || !file.open(QIODevice::ReadOnly))
                continue;
            QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
            for (qsizetype index = 0; index < lines.size(); ++index) {
                lines[index] = withoutComment(lines[index]);
                for (const QString& look : looksOf(lines[index]))
                    found << QString("%1:%2: %3").arg(path).arg(index + 1).arg(look);
                if (const auto match = measure.match(lines[index]); match.hasMatch())
                    measures[match.captured(1) + " " + match.captured(2).remove(' ')].insert(path);
            }
            // A call may run over several lines.
            const QString text = lines.join('\n');
            for (const auto& [offset, size] : textSizesOf(text))
                found << QString("%1:%2: font size %3")
                             .arg(path)
                             .arg(text.left(offset).count('\n') + 1)
                             .arg(size);
        }
    }
    for (const auto& [definition, paths] : measures) {
        if (paths.size() > 1) {
            for (const QString& path : paths)
                found << path + ": repeated measure " + definition;
        }
    }
    found.sort();
    return found;
}

TEST(NamedLooksTest, ColoursFontSizesAndRepeatedMeasuresWrittenByHandAreNamed) {
    const QTemporaryDir root;
    writeSource(root, "Ui/Style.h", "inline constexpr QColor accent{54, 167, 225};\n");
    writeSource(root, "Home/View/HomeStyles.h", "inline constexpr TextStyle title{.size = 17};\n");
    writeSource(root, "Home/View/HomePictures.cpp", "painter.setPen(Qt::white);\n");
    writeSource(root, "Home/View/Card.cpp",
                "constexpr int kRowHeight = 44;\n"
                "constexpr int kGap = 3;\n"
                "// Qt::white and Label(\"\", 12) in a comment are words.\n"
                "View* band = add<View>(Qt::white);\n"
                "View* clear = add<View>(Qt::transparent);\n"
                "auto* name = add<Label>(QString(\"%1, %2\").arg(a, b), 13, Colors::text);\n"
                "auto* link = add<Label>(\"http://a\", HomeStyles::title);\n"
                "form->addRow<Label>(44, 10, 20, \"手机号\", 15);\n"
                "form->addRow<Button>(40, 15, 20, \"下一步\");\n"
                "form->addRow<Label>(36, 8, 20,\n    \"请留意\", 12);\n"
                "button->setTitleFont(Fonts::bold(15));\n"
                "painter.setBrush(QColor(255, 0, 0));\n");
    writeSource(root, "Home/View/List.cpp",
                "constexpr int kRowHeight = 44;\n"
                "constexpr int kGap = 5;\n"
                "struct Row {\n    static constexpr int kRowHeight = 44;\n};\n"
                "auto* more = add<Button>(\"更多\", kMoreSize);\n"
                "const QColor grey(\"#999999\");\n"
                "constexpr QColor kLine{190, 190, 190};\n");
    writeSource(root, "Mine/View/Other.cpp", "View* band = add<View>(Qt::black);\n");
    const QStringList expected{
        "Home/View/Card.cpp: repeated measure kRowHeight =44",
        "Home/View/Card.cpp:10: font size Label of 12",
        "Home/View/Card.cpp:12: font size Fonts::bold(1",
        "Home/View/Card.cpp:13: colour QColor(2",
        "Home/View/Card.cpp:4: colour Qt::white",
        "Home/View/Card.cpp:6: font size Label of 13",
        "Home/View/Card.cpp:8: font size Label of 15",
        "Home/View/List.cpp: repeated measure kRowHeight =44",
        "Home/View/List.cpp:7: colour QColor grey(\"#",
        "Home/View/List.cpp:8: colour QColor kLine{1",
    };
    EXPECT_EQ(looksByHand(QDir(root.path()), {"Ui", "Home/View"}).join('\n').toStdString(),
              expected.join('\n').toStdString());
}

TEST(NamedLooksTest, FontSizesPassedOnAsNumbersAreNamedWhereTheFontIsMade) {
    const QTemporaryDir root;
    writeSource(root, "Gift/View/GiftStyles.h", "inline constexpr TextStyle itemName{.size = 12};\n");
    writeSource(root, "Gift/View/GiftPictures.cpp", "painter.setFont(Fonts::bold(26));\n");
    writeSource(root, "Gift/View/Items.cpp",
                "QFont boldOf(int size) {\n    return Fonts::bold(size);\n}\n"
                "Label* centredLine(View* parent, int fontSize) {\n    return parent->add<Label>(\"\", "
                "fontSize);\n}\n"
                "label->setTextFont(Fonts::regular(held > 99 ? 8 : 10));\n"
                "label->setTextFont(Fonts::of(GiftStyles::itemName));\n"
                "auto* field = add<TextField>(\"搜索\", 14);\n"
                "auto* search = add<TextField>(\"搜索\", Styles::searchField);\n"
                "auto* code = new CodeButton(\"获取验证码\", \"%1s\", 13);\n"
                "auto* notice = add<TextArea>(\"内容\", {13});\n"
                "bar->setBarStyle({.fontSize = 15, .selectedColor = Palette::brightBlue});\n"
                "const TextStyle title{.size = 17};\n"
                "font.setPixelSize(20);\n"
                "return {.titleFontSize = MineStyles::serviceTitle.size};\n");
    const QStringList expected{
        "Gift/View/Items.cpp:11: font size CodeButton of 13",
        "Gift/View/Items.cpp:12: font size TextArea of {13}",
        "Gift/View/Items.cpp:13: font size fontSize = 15",
        "Gift/View/Items.cpp:14: font size .size = 17",
        "Gift/View/Items.cpp:15: font setPixelSize(",
        "Gift/View/Items.cpp:2: font Fonts::bold(",
        "Gift/View/Items.cpp:5: font size Label of fontSize",
        "Gift/View/Items.cpp:7: font Fonts::regular(",
        "Gift/View/Items.cpp:9: font size TextField of 14",
    };
    EXPECT_EQ(looksByHand(QDir(root.path()), {"Gift/View"}).join('\n').toStdString(),
              expected.join('\n').toStdString());
}

TEST(NamedLooksTest, NoViewWritesALookByHand) {
    const QDir root(ROVANE_SOURCE_DIR);
    const QStringList found = looksByHand(root, viewFolders(root));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
}  // namespace rovane
