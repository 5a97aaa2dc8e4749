#include "App/DatabaseRows.h"
#include "App/State/RVDBManager.h"
#include "App/State/RVSession.h"
#include "Network/RVNetWorkManager.h"
#include "Platform/DataFolder.h"
#include "Support/AppTest.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLoggingCategory>
#include <QProcess>

#include <csignal>

namespace rovane {
namespace {

constexpr auto kWriterFolder = "ROVANE_STORE_WRITER_FOLDER";

/// The store on a folder of its own, without the rest of the client.
class StoreTest : public testing::Test {
protected:
    QString databaseFile() const { return folder.filePath("RVIOSApp/RVIOSApp.db"); }

    QTemporaryDir folder;
    Scope scope;
    Clock& clock = scope.provide<Clock>(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    DataFolder& data = scope.provide<DataFolder>(folder.path());
};

TEST_F(StoreTest, RowsAreAnIdAJsonTextAndACreationTime) {
    {
        Scope run;
        RVDBManager& store = RVDBManager::shared();
        store.putDict(QJsonObject{{"data", QJsonArray{"猫", "dog"}}}, "search_history_id", Table::Device);
        store.putNumber(1, "suspend_close_id", Table::Device);
        store.putDict(QJsonArray{1, 2}, "7", Table::BlacklistRoom);
        store.putDict(QJsonArray{3}, "8", Table::BlacklistRoom);
        store.putDict(QJsonArray{4}, "7", Table::BlacklistRoom);
        store.deleteObjectById("suspend_close_id", Table::Device);
        store.cacheForKey("static/v2.1/gifts/9.json", QJsonObject{{"code", 0}});

        EXPECT_EQ(store.getObjectById("search_history_id", Table::Device)["data"].at(0).safeString(), "猫");
        EXPECT_TRUE(store.getObjectById("missing", Table::Device).isNull());
        EXPECT_EQ(countOf(store.getAllItemsFromTable(Table::BlacklistRoom)), 2);
    }

    EXPECT_EQ(
        databaseRows(databaseFile(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
        (QStringList{"blacklist_room_table", "device_table", "play_video_history", "user_table"}));
    EXPECT_EQ(databaseRows(databaseFile(), "SELECT name, type FROM pragma_table_info('device_table')"),
              (QStringList{"id|TEXT", "json|TEXT", "createdTime|TEXT"}));
    EXPECT_EQ(databaseRows(databaseFile(), "SELECT * FROM device_table"),
              QStringList{R"(search_history_id|{"data":["猫","dog"]}|2026-06-15T12:00:00)"});
    EXPECT_EQ(databaseRows(databaseFile(), "SELECT id, json FROM blacklist_room_table ORDER BY rowid"),
              (QStringList{"8|[3]", "7|[4]"}));

    Scope again;
    EXPECT_EQ(RVDBManager::shared().valueForKey("static/v2.1/gifts/9.json")["code"].safeInteger(), 0);
    EXPECT_TRUE(RVDBManager::shared().valueForKey("static/v2.1/gifts/10.json").isNull());
}

TEST_F(StoreTest, ADamagedDatabaseIsSetAsideAndANewOneBegun) {
    const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(4096, '\x5a');
    QDir().mkpath(QFileInfo(databaseFile()).path());
    QFile file(databaseFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    Scope run;
    RVDBManager::shared().putString("kept", "note", Table::Device);
    EXPECT_EQ(RVDBManager::shared().getStringById("note", Table::Device), "kept");

    const QStringList aside = QDir(QFileInfo(databaseFile()).path()).entryList({"RVIOSApp.db.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile setAside(QFileInfo(databaseFile()).dir().filePath(aside.first()));
    ASSERT_TRUE(setAside.open(QIODevice::ReadOnly));
    EXPECT_EQ(setAside.readAll(), damaged);
}

TEST_F(StoreTest, EachReadSeesWhatAnotherProgramWroteBeforeIt) {
    Scope run;
    RVDBManager& store = RVDBManager::shared();
    store.putNumber(1, "count", Table::Device);
    ASSERT_EQ(store.getNumberById("count", Table::Device), 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().toUtf8(), &other), SQLITE_OK);
    sqlite3_busy_timeout(other, 1000);
    const int written = sqlite3_exec(other, "UPDATE device_table SET json = '[2]' WHERE id = 'count'",
                                     nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(written, SQLITE_OK);

    EXPECT_EQ(store.getNumberById("count", Table::Device), 2);
}

TEST_F(StoreTest, AStatementThatFailedRunsAgainWithOtherValues) {
    Scope run;
    RVDBManager& store = RVDBManager::shared();
    const QString insert = "INSERT INTO notes VALUES (?)";
    ASSERT_TRUE(store.execute("CREATE TABLE notes (id TEXT PRIMARY KEY)"));

    EXPECT_TRUE(store.execute(insert, {"a"}));
    EXPECT_FALSE(store.execute(insert, {"a"}));
    EXPECT_TRUE(store.execute(insert, {"b"}));
    EXPECT_EQ(store.execute("SELECT id FROM notes ORDER BY id")->size(), 2u);
}

/// Run only by `AKillInTheMiddleOfWritingLosesNothingStoredBefore`, in a process of its own: stores numbered
/// rows, says so after each, and goes on until it is killed.
TEST(StoreWriter, DISABLED_WritesUntilKilled) {
    Scope scope;
    scope.provide<Clock>();
    scope.provide<DataFolder>(qEnvironmentVariable(kWriterFolder));
    RVDBManager& store = RVDBManager::shared();
    const QJsonObject bulk{{"padding", QString(64 << 10, 'x')}};
    for (int row = 0;; ++row) {
        store.putDict(QJsonObject{{"row", row}}, QString::number(row), Table::PlayVideoHistory);
        store.cacheForKey(QString("cache/%1").arg(row), QJsonObject{{"row", row}});
        std::cout << "stored " << row << std::endl;
        store.putDict(bulk, "bulk", Table::Device);
    }
}

TEST_F(StoreTest, AKillInTheMiddleOfWritingLosesNothingStoredBefore) {
    constexpr int kRows = 200;
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kWriterFolder, folder.path());
    writer.setProcessEnvironment(environment);
    writer.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=StoreWriter.*", "--gtest_also_run_disabled_tests"});
    QByteArray said;
    while (!said.contains(QString("stored %1\n").arg(kRows).toUtf8()) && writer.waitForReadyRead(20'000))
        said += writer.readAllStandardOutput();
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    ASSERT_TRUE(writer.waitForFinished());
    ASSERT_TRUE(said.contains(QString("stored %1\n").arg(kRows).toUtf8())) << said.right(500).toStdString();

    Scope run;
    RVDBManager& store = RVDBManager::shared();
    for (int row = 0; row <= kRows; ++row) {
        EXPECT_EQ(store.getObjectById(QString::number(row), Table::PlayVideoHistory)["row"].safeInt(), row);
        EXPECT_EQ(store.valueForKey(QString("cache/%1").arg(row))["row"].safeInt(), row);
    }
    EXPECT_TRUE(QDir(QFileInfo(databaseFile()).path()).entryList({"*.damaged-*"}).isEmpty());
}

class StoredClientTest : public AppTest {};

TEST_F(StoredClientTest, TheClientStartsOverADamagedDatabaseAndKeepsTheSignIn) {
    QDir(dataFolder.path()).mkpath("RVIOSApp");
    QFile file(dataFolder.filePath("RVIOSApp/RVIOSApp.db"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, '\x01'));
    file.close();

    launch();
    EXPECT_TRUE(shows("首页"));
    signIn();
    restart();
    EXPECT_TRUE(RVSession::shared().isLogin());
    EXPECT_EQ(RVSession::shared().user().account, "demo");
}

/// Every line that the client logs, with its debugging categories switched on.
class LogRecorder {
public:
    LogRecorder() {
        QLoggingCategory::setFilterRules("rovane.*.debug=true");
        recorder_ = this;
        earlier_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                recorder_->lines += message;
                if (type != QtDebugMsg)
                    recorder_->earlier_(type, context, message);
            });
    }
    ~LogRecorder() {
        qInstallMessageHandler(earlier_);
        QLoggingCategory::setFilterRules({});
    }
    Q_DISABLE_COPY_MOVE(LogRecorder)

    QStringList lines;

private:
    static inline LogRecorder* recorder_ = nullptr;
    QtMessageHandler earlier_;
};

/// The files under the folder that hold the text, as UTF-8 or as it is in JSON.
QStringList filesHolding(const QString& folder, const QString& text) {
    QStringList found;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            found += file.fileName();
    }
    return found;
}

TEST_F(StoredClientTest, NoSecretIsReadableInTheFilesOrTheLog) {
    const LogRecorder log;
    launch();
    signIn();
    RVSession& session = RVSession::shared();
    RVUser withSecrets = session.user();
    withSecrets.password = sandbox::kDemoPassword;
    withSecrets.accessToken = "social-access-token-8f2c";
    session.signIn(withSecrets);
    const QString token = session.user().token;
    ASSERT_FALSE(token.isEmpty());
    server.hold("held");
    ApiRequest::get("held").withSidInPath().send({});
    ASSERT_TRUE(waitUntil([this] { return server.repliesHeld() == 1; }));
    RVNetWorkManager::shared().cancelRequestWithURL("held");
    quit();
    // A reply still held would let the next start's requests count as at rest while they run.
    server.release("held");

    // What is not secret is found, so the search looks where the client writes.
    EXPECT_FALSE(filesHolding(dataFolder.path(), "\"demo\"").isEmpty());
    EXPECT_EQ(log.lines.filter("取消请求").size(), 1);

    for (const QString& secret :
         {token, QString(sandbox::kDemoPassword), QString("social-access-token-8f2c")}) {
        EXPECT_EQ(filesHolding(dataFolder.path(), secret), QStringList()) << secret.toStdString();
        EXPECT_EQ(log.lines.filter(secret), QStringList());
    }
    EXPECT_EQ(QFile::permissions(dataFolder.filePath("secrets")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    launch();
    EXPECT_EQ(RVSession::shared().user().token, token);
    EXPECT_EQ(RVSession::shared().user().password, sandbox::kDemoPassword);
    EXPECT_EQ(RVSession::shared().user().accessToken, "social-access-token-8f2c");

    // Signed out, the sign-in page still finds the account and the password to fill in.
    RVSession::shared().resetUserData();
    restart();
    const RVUser& prefill = RVSession::shared().user();
    EXPECT_FALSE(RVSession::shared().isLogin());
    EXPECT_EQ(prefill.account, "demo");
    EXPECT_EQ(prefill.password, sandbox::kDemoPassword);
    EXPECT_EQ(prefill.accessToken, "");
}

}  // namespace
}  // namespace rovane
