#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace rovane {
namespace {

/// How long the sandbox program may take to start its ingest, or to end: only a hung one takes this long.
constexpr int kPatienceMilliseconds = 60'000;
/// How often a test looks for a process that has no other way of saying that it has started.
constexpr int kPollMilliseconds = 20;

/// A process that is not necessarily a child, watched through a descriptor of its own, so that its number
/// can never be taken by another in the meantime.
class WatchedProcess {
public:
    // Called directly: this C library's header for them lacks the C linkage.
    explicit WatchedProcess(pid_t process) : descriptor_(int(::syscall(SYS_pidfd_open, process, 0))) {}
    ~WatchedProcess() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Q_DISABLE_COPY_MOVE(WatchedProcess)

    bool isValid() const { return descriptor_ >= 0; }
    void kill() const { ::syscall(SYS_pidfd_send_signal, descriptor_, SIGKILL, nullptr, 0); }
    /// True once the process has ended.
    bool waitForEnd(int milliseconds) const {
        pollfd ended{.fd = descriptor_, .events = POLLIN, .revents = 0};
        return ::poll(&ended, 1, milliseconds) == 1;
    }

private:
    int descriptor_;
};

/// The children of a process that run that program, from the process table.
std::vector<pid_t> childrenRunning(pid_t parent, const QString& program) {
    std::vector<pid_t> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile status("/proc/" + entry + "/stat");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        // "PID (NAME) STATE PARENT ...", where NAME may hold anything, even ") ".
        const QByteArray line = status.readAll();
        const qsizetype nameEnd = line.lastIndexOf(')');
        const QByteArray name = line.mid(line.indexOf('(') + 1, nameEnd - line.indexOf('(') - 1);
        const QList<QByteArray> after = line.mid(nameEnd + 2).split(' ');
        if (name == program.toUtf8() && after.size() > 1 && after[1].toInt() == parent)
            children.push_back(pid_t(entry.toInt()));
    }
    return children;
}

const QString kProcessLine = "sandbox process ";
const QString kRecordingsLine = " and are recorded as ";

/// The sandbox program, started by the test or by a shell that waits for it, so that a test can end either.
class SandboxProgram {
public:
    enum class Parent { Test, Shell };

    explicit SandboxProgram(Parent parent) {
        const QString program = QCoreApplication::applicationDirPath() + "/rovane-sandbox";
        const QStringList options{"--port", "0", "--chat-rate", "0"};
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (parent == Parent::Test) {
            process.start(program, options);
            if (process.waitForStarted())
                sandbox = pid_t(process.processId());
        } else {
            // A shell's background command ignores SIGINT, and sees the shell end while it runs.
            process.start(
                "/bin/sh",
                QStringList{"-c", R"("$0" "$@" & echo "sandbox process $!"; wait)", program} + options);
        }
    }
    ~SandboxProgram() {
        if (sandbox > 0)
            ::kill(sandbox, SIGKILL);
        process.kill();
        process.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(SandboxProgram)

    /// Waits until the sandbox has started its ingest: its process, and the ingest's folder.
    bool waitForIngest() {
        for (const QDeadlineTimer deadline(kPatienceMilliseconds); !deadline.hasExpired();) {
            if (!process.waitForReadyRead(int(deadline.remainingTime())))
                break;
            said += process.readAll();
            for (const QString& line : QString::fromUtf8(said).split('\n')) {
                if (line.startsWith(kProcessLine))
                    sandbox = pid_t(line.mid(kProcessLine.size()).toInt());
                // "Broadcasts go to rtmp://... and are recorded as FOLDER/record/NAME.flv"
                if (const qsizetype recorded = line.indexOf(kRecordingsLine); recorded >= 0 && sandbox > 0) {
                    ingestFolder = line.mid(recorded + kRecordingsLine.size()).section("/record/", 0, 0);
                    return true;
                }
            }
        }
        return false;
    }

    QProcess process;
    pid_t sandbox = 0;
    QString ingestFolder;
    QByteArray said;
};

TEST(SandboxProgramTest, HoweverItEndsItsIngestEndsAndItsFolderGoes) {
    using Parent = SandboxProgram::Parent;
    struct Ending {
        const char* way;
        Parent parent;
        std::function<void(SandboxProgram&)> end;
    };
    const std::vector<Ending> endings{
        {"SIGTERM", Parent::Test, [](SandboxProgram& program) { ::kill(program.sandbox, SIGTERM); }},
        {"SIGINT", Parent::Test, [](SandboxProgram& program) { ::kill(program.sandbox, SIGINT); }},
        {"the end of its parent", Parent::Shell, [](SandboxProgram& program) { program.process.kill(); }},
        {"SIGKILL", Parent::Test, [](SandboxProgram& program) { ::kill(program.sandbox, SIGKILL); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.way);
        SandboxProgram program(ending.parent);
        ASSERT_TRUE(program.waitForIngest()) << program.said.toStdString();
        ASSERT_TRUE(QDir(program.ingestFolder).exists()) << program.ingestFolder.toStdString();
        const std::vector<pid_t> ingest = childrenRunning(program.sandbox, "nginx");
        ASSERT_EQ(ingest.size(), 1u) << "one nginx, a child of the sandbox itself";
        // The shell that removes the folder after a kill.
        const std::vector<pid_t> janitor = childrenRunning(program.sandbox, "sh");
        ASSERT_EQ(janitor.size(), 1u);
        const WatchedProcess sandboxProcess(program.sandbox);
        const WatchedProcess nginx(ingest.front());
        const WatchedProcess janitorProcess(janitor.front());
        ASSERT_TRUE(sandboxProcess.isValid() && nginx.isValid() && janitorProcess.isValid());

        ending.end(program);
        EXPECT_TRUE(sandboxProcess.waitForEnd(kPatienceMilliseconds));
        EXPECT_TRUE(nginx.waitForEnd(kPatienceMilliseconds)) << "the ingest is left running";
        EXPECT_TRUE(janitorProcess.waitForEnd(kPatienceMilliseconds)) << "the janitor is left running";
        EXPECT_FALSE(QDir(program.ingestFolder).exists());
        // What a failure left.
        sandboxProcess.kill();
        nginx.kill();
        janitorProcess.kill();
        program.sandbox = 0;
        QDir(program.ingestFolder).removeRecursively();
    }
}

TEST(SandboxProgramTest, AStreamBeingMadeEndsWhenTheSandboxIsKilled) {
    // A folder without streams, so that the sandbox has one made.
    const QTemporaryDir temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporary.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + "/rovane-sandbox",
                  {"--make-streams", "/video/100_1.mp4"});
    ASSERT_TRUE(process.waitForStarted());
    const auto sandbox = pid_t(process.processId());
    std::vector<pid_t> making;
    for (const QDeadlineTimer deadline(kPatienceMilliseconds); making.empty() && !deadline.hasExpired();) {
        if (process.waitForFinished(kPollMilliseconds))
            break;
        making = childrenRunning(sandbox, "ffmpeg");
    }
    ASSERT_EQ(making.size(), 1u) << "the sandbox makes its stream with ffmpeg";
    const WatchedProcess ffmpeg(making.front());
    ASSERT_TRUE(ffmpeg.isValid());
    // Stopped, it would never finish the stream by itself.
    ::kill(making.front(), SIGSTOP);

    ::kill(sandbox, SIGKILL);
    EXPECT_TRUE(ffmpeg.waitForEnd(kPatienceMilliseconds)) << "ffmpeg is left running";
    ffmpeg.kill();
    process.waitForFinished();
}

}  // namespace
}  // namespace rovane
