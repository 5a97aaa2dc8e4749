#include "Layers/SourceTree.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace rovane {
namespace {

/// The files below `root` that reach the store past the state's declarations: any outside `App/State` that
/// names `RVDBManager`, any outside it and the platform that names the platform's `UserDefaults`, and a
/// feature's views that include the declarations of stored records, since a view keeps nothing of its own
/// and asks its feature's model.
QStringList filesThatReachTheStore(const QDir& root) {
    const QRegularExpression store(R"(\bRVDBManager\b)");
    const QRegularExpression defaults(R"(\bUserDefaults\b)");
    const QRegularExpression records(R"re(^\s*#\s*include\s*"App/State/StoredRecords\.h")re",
                                     QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator entries(root.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = root.relativeFilePath(entries.next());
        QFile file(root.filePath(path));
        if (path.startsWith("App/State/") || !file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        if (text.contains(store))
            found << path + " names RVDBManager";
        if (!path.startsWith("Platform/") && text.contains(defaults))
            found << path + " names UserDefaults";
        if (path.section('/', 1, 1).startsWith("View") && text.contains(records))
            found << path + " includes App/State/StoredRecords.h";
    }
    found.sort();
    return found;
}

TEST(StoreSeamTest, AFileOutsideTheStateThatNamesTheStoreIsNamedAndAViewThatKeepsRecords) {
    const QTemporaryDir root;
    writeSource(root, "App/State/RVSettings.h", "RVDBManager& store = RVDBManager::shared();\n");
    writeSource(root, "Search/Model/History.cpp",
                "RVDBManager::shared().putDict(record, id, Table::Device);\n");
    writeSource(root, "Home/Model/Channels.cpp", "#include \"App/State/StoredRecords.h\"\n");
    writeSource(root, "Subscribe/View/Blacklist.cpp", " #include \"App/State/StoredRecords.h\"\n");
    writeSource(root, "Mine/View/Settings.cpp", "#include \"App/State/RVSettings.h\"\nRVDBManagerish();\n");
    EXPECT_EQ(filesThatReachTheStore(QDir(root.path())),
              QStringList({"Search/Model/History.cpp names RVDBManager",
                           "Subscribe/View/Blacklist.cpp includes App/State/StoredRecords.h"}));
}

TEST(StoreSeamTest, AFileOutsideTheStateAndThePlatformThatNamesTheDefaultsIsNamed) {
    const QTemporaryDir root;
    writeSource(root, "Platform/UserDefaults.h", "class UserDefaults : public Service<UserDefaults> {\n");
    writeSource(root, "App/State/RVSettings.cpp", "UserDefaults::shared().setValue(key, value);\n");
    writeSource(root, "Room/View/RVSuspendWindow.cpp", "UserDefaults& defaults = UserDefaults::shared();\n");
    writeSource(root, "Common/Model/CommonFunc.cpp", "#include \"Platform/UserDefaults.h\"\n");
    writeSource(root, "Home/Model/Programs.cpp",
                "const DefaultsSetting<QStringList> kReserved{\"reverseProgrameArray\"};\n");
    EXPECT_EQ(filesThatReachTheStore(QDir(root.path())),
              QStringList({"Common/Model/CommonFunc.cpp names UserDefaults",
                           "Room/View/RVSuspendWindow.cpp names UserDefaults"}));
}

TEST(StoreSeamTest, OnlyTheStateReachesTheStore) {
    const QStringList found = filesThatReachTheStore(QDir(ROVANE_SOURCE_DIR));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
}  // namespace rovane
