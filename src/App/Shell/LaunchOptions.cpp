#include "App/Shell/LaunchOptions.h"

#include "App/State/RVAPIConfig.h"
#include "Common/Model/DeviceTool.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace rovane {
namespace {

constexpr auto kUsage = "Usage: rovane [--config FILE] [--data-dir DIR] [LINK]";

LaunchOptions::Exit mistake(const QString& text) {
    return {2, "rovane: " + text};
}

}  // namespace

std::variant<LaunchOptions, LaunchOptions::Exit> LaunchOptions::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"config", {}, "FILE"},
                       {"data-dir", {}, "DIR"},
                       QCommandLineOption(QStringList{"h", "help"}),
                       QCommandLineOption("version")});
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (parser.isSet("help"))
        return Exit{0, kUsage};
    if (parser.isSet("version"))
        return Exit{0, "rovane " + DeviceTool::appVersion()};

    LaunchOptions options;
    const QStringList links = parser.positionalArguments();
    options.link = QUrl(links.value(0));
    if (links.size() > 1 || (!links.isEmpty() && options.link.isRelative()))
        return mistake(QString("\"%1\" is not a link").arg(links.join(' ')));

    options.dataFolder = parser.isSet("data-dir")
                             ? parser.value("data-dir")
                             : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QFile file(parser.isSet("config") ? parser.value("config")
                                      : QDir(options.dataFolder).filePath("config.json"));
    if (!file.open(QIODevice::ReadOnly))
        return mistake(
            QString("cannot read the configuration %1: %2").arg(file.fileName(), file.errorString()));
    const Json settings = Json::parse(file.readAll());
    options.settings = settings.safeDict();
    const QString problem =
        settings.isObject() ? RVAPIConfig::problemWith(options.settings) : "not a JSON object";
    if (!problem.isEmpty())
        return mistake(file.fileName() + ": " + problem);

    if (!QDir().mkpath(options.dataFolder) || !QFileInfo(options.dataFolder).isWritable())
        return mistake("cannot write to the data folder " + options.dataFolder);
    return options;
}

}  // namespace rovane
