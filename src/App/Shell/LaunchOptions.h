#pragma once

#include <QJsonObject>
#include <QUrl>

#include <variant>

namespace rovane {

struct LaunchOptions {
    struct Exit {
        int code;
        QString message;
    };

    QJsonObject settings;
    QString dataFolder;
    QUrl link;

    /// Reads the command line and the configuration file that it names.
    static std::variant<LaunchOptions, Exit> parse(const QStringList& arguments);
};

}  // namespace rovane
