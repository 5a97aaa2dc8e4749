#include "Layers/SourceTree.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace rovane {
namespace {

QString readSource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The code of a source without its comments, literals, preprocessor lines and Qt's declaration macros,
/// which say nothing of its members and end with no semicolon.
QString codeOf(const QString& text) {
    static const QRegularExpression noise(
        R"re(//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|^[ \t]*#[^\n]*)re"
        R"re(|\bQ_(?:OBJECT|GADGET)\b|\bQ_DISABLE_COPY(?:_MOVE)?\([^)]*\))re",
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::MultilineOption);
    return QString(text).replace(noise, " ");
}

/// A declaration without its template arguments, inside out, so that a signature's parentheses do not look
/// like a function's.
QString withoutTemplateArguments(QString declaration) {
    static const QRegularExpression arguments("<[^<>]*>");
    for (QString before; before != declaration;) {
        before = declaration;
        declaration.replace(arguments, "");
    }
    return declaration;
}

/// The names that the tree gives `std::function` types, such as `Action`.
QStringList functionAliases(const QDir& root) {
    static const QRegularExpression alias(R"re(\busing\s+(\w+)\s*=\s*std::function\s*<)re");
    QStringList found;
    QDirIterator entries(root.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext())
        for (const auto& match : alias.globalMatch(codeOf(readSource(entries.next()))))
            found << match.captured(1);
    found.removeDuplicates();
    return found;
}

/// Reads the declarations of one file, brace by brace, and names the public data members of a function
/// type. Only classes, and structs that derive from something, count: a plain struct is a record of what a
/// function or a constructor is given, as a `ListSection` is.
class FunctionMemberReader {
public:
    FunctionMemberReader(const QString& code, const QStringList& aliases)
        : code_(code),
          member_(
              "^(?:(?:static|inline|mutable)\\s+)*(?:" + (QStringList{"std::function"} + aliases).join('|') +
              R"re()\s+(\w+)\s*(?:=.*|\{.*\})?$)re") {}

    QStringList members() {
        for (qsizetype at = 0; at < code_.size(); ++at)
            read(at);
        return found_;
    }

private:
    struct Scope {
        bool isClass = false;
        /// Whether its data members count, and whether those declared now are public.
        bool counts = false;
        bool inPublic = false;
        QString name;
        /// The declaration that a brace initializer interrupts, such as `Action done = [] {}`.
        QString interrupted;
    };

    void read(qsizetype at) {
        const QChar character = code_[at];
        if (character == '{')
            return open();
        if (character == '}')
            return close();
        if (character == ';') {
            if (inClass())
                declared(statement_.simplified());
            statement_.clear();
            return;
        }
        statement_ += character;
        const bool scopeColon =
            (at + 1 < code_.size() && code_[at + 1] == ':') || (at > 0 && code_[at - 1] == ':');
        if (character == ':' && !scopeColon && inClass())
            readAccess();
    }

    bool inClass() const { return !scopes_.empty() && scopes_.back().isClass; }

    void readAccess() {
        static const QRegularExpression label(
            R"re(\b(public|protected|private|signals|Q_SIGNALS)(?:\s+(?:slots|Q_SLOTS))?\s*:$)re");
        const auto match = label.match(statement_);
        if (!match.hasMatch())
            return;
        scopes_.back().inPublic = match.captured(1) == "public";
        statement_.clear();
    }

    void open() {
        static const QRegularExpression classHead(
            R"re(\b(class|struct)\s+(\w+)\s*(?:final\s*)?(:[^;{}]*)?$)re");
        static const QRegularExpression declarationHead(R"re(=|^[\w\s:<>,*&]+$)re");
        const QString head = statement_.simplified();
        statement_.clear();
        const auto match = classHead.match(head);
        if (match.hasMatch() && !head.left(match.capturedStart(1)).trimmed().endsWith("enum")) {
            const bool isStruct = match.captured(1) == "struct";
            scopes_.push_back({.isClass = true,
                               .counts = !isStruct || !match.captured(3).isEmpty(),
                               .inPublic = isStruct,
                               .name = match.captured(2)});
            return;
        }
        const bool interrupts = inClass() && !head.isEmpty() && declarationHead.match(head).hasMatch() &&
                                !withoutTemplateArguments(head).section('=', 0, 0).contains('(');
        scopes_.push_back({.interrupted = interrupts ? head : QString()});
    }

    void close() {
        if (scopes_.empty())
            return;
        statement_ = scopes_.back().interrupted.isEmpty() ? QString() : scopes_.back().interrupted + " {}";
        scopes_.pop_back();
    }

    void declared(const QString& statement) {
        const Scope& scope = scopes_.back();
        if (!scope.counts || !scope.inPublic)
            return;
        const QString declaration = withoutTemplateArguments(statement);
        const auto match = member_.match(declaration);
        if (match.hasMatch() && !declaration.section('=', 0, 0).contains('('))
            found_ << scope.name + "::" + match.captured(1);
    }

    QString code_;
    QRegularExpression member_;
    std::vector<Scope> scopes_;
    QString statement_;
    QStringList found_;
};

/// Each public data member of a function type in the views, the toolkit and the shared widgets, as
/// "path: Class::member". A view reports to its owner through signals, which die with the connection's
/// context; a function member is called whoever set it, and a second assignment silently replaces the
/// first.
QStringList functionMembersOfViews(const QDir& root) {
    const QStringList aliases = functionAliases(root);
    QStringList found;
    QDirIterator entries(root.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = root.relativeFilePath(entries.next());
        if (path.section('/', 1, 1) != "View" && !path.startsWith("Ui/"))
            continue;
        FunctionMemberReader reader(codeOf(readSource(root.filePath(path))), aliases);
        for (const QString& member : reader.members())
            found << path + ": " + member;
    }
    found.sort();
    return found;
}

TEST(ViewEventsTest, APublicFunctionMemberOfAViewIsNamed) {
    const QTemporaryDir root;
    writeSource(root, "Platform/Basics.h", "using Action = std::function<void()>;\n");
    writeSource(root, "Account/Model/Routes.h", "using Renamed = std::function<void(const QString&)>;\n");
    writeSource(root, "Gift/View/Panel.h",
                "#pragma once\n"
                "// std::function<void()> inAComment;\n"
                "class Panel : public View {\n"
                "    Q_OBJECT\n"
                "\n"
                "public:\n"
                "    explicit Panel(std::function<void(int)> sent);\n"
                "    std::function<void(int index, int count)> sendGiftIndex;\n"
                "    Action goRecharge;\n"
                "    std::function<bool()> handler() const;\n"
                "    enum class Kind { Gift = 0, Prop = 1 };\n"
                "    void show(Action completion = {}) { completion_ = completion; }\n"
                "\n"
                "signals:\n"
                "    void propUsed(int kind);\n"
                "\n"
                "private:\n"
                "    std::function<void()> kept_;\n"
                "};\n");
    writeSource(root, "Room/View/Portrait/Card.h",
                "struct Card : View {\n"
                "    std::function<bool()> mayPlay = [] { return true; };\n"
                "    Card() : View(Qt::white) { connect(this, &View::shown, this, [this] { update(); }); }\n"
                "    Renamed renamed{};\n"
                "};\n");
    writeSource(root, "Ui/Animation.h",
                "struct Animation {\n    Action finished;\n};\n"
                "class Tween {\npublic:\n    Action done;\n    const char* name = \"a { b\";\n};\n");
    writeSource(
        root, "Chat/View/List.cpp",
        "namespace {\nclass Row : public View {\npublic:\n    std::function<void(int)> tapped;\n};\n}\n");
    writeSource(root, "Room/Model/Session.h",
                "class Session : public QObject {\npublic:\n    Action changed;\n};\n");
    EXPECT_EQ(
        functionMembersOfViews(QDir(root.path())),
        QStringList({"Chat/View/List.cpp: Row::tapped", "Gift/View/Panel.h: Panel::goRecharge",
                     "Gift/View/Panel.h: Panel::sendGiftIndex", "Room/View/Portrait/Card.h: Card::mayPlay",
                     "Room/View/Portrait/Card.h: Card::renamed", "Ui/Animation.h: Tween::done"}));
}

TEST(ViewEventsTest, NoViewOfTheProductTakesItsEventsThroughAFunctionMember) {
    const QStringList found = functionMembersOfViews(QDir(ROVANE_SOURCE_DIR));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
}  // namespace rovane
