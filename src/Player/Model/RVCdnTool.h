#pragma once

#include "Network/Callbacks.h"
#include "Platform/Scope.h"
#include "Records/Json.h"
#include "Records/RVCdnsConfig.h"

namespace rovane {

/// A CDN of the line table: how the addresses of its streams are made.
struct RVCdnLine {
    QString cdn;
    /// `{0}` is the video id, `{1}` the quality group; `{base}` and `{rtmp}` the stream servers.
    QString addressTemplate;
};

/// The stream lines: the built-in line table, the viewer's ISP, the addresses that each CDN is dispatched
/// to, and signing.
class RVCdnTool : public QObject, public Service<RVCdnTool> {
public:
    static const std::vector<RVCdnLine>& lineTable();
    /// What the address of a quality slot carries: "" for the original, then "_super", "_high", "_normal".
    static QString qualityGroup(int quality);

    void setCrrentVid(const QString& vid) { currentVid_ = vid; }
    QString currentVid() const { return currentVid_; }
    void setCrrentGid(const QString& gid) { currentGid_ = gid; }
    QString currentGid() const { return currentGid_; }

    /// Asks for each CDN's addresses, for the viewer's ISP when it is known.
    void updateIPes(const Callbacks& callbacks = {});
    /// The chat server's answer of where the viewer is: "isp" and "location".
    void setLocalIPInfo(const Json& answer);
    QString isp() const { return isp_; }
    QString location() const { return location_; }

    /// The first dispatched address of a CDN, as dotted text; empty when none is known. It becomes the
    /// current CDN address.
    static QString cdnIPWithCdn(const QString& cdn);
    QString currentCdnAddress() const { return currentCdnAddress_; }
    /// The CDN's place in the line table; 0 for a CDN text of at most one character, or one not there.
    static int cdnIndexWithCdn(const QString& cdn);

    /// The signed address of a stream, on its dispatched address; empty for a CDN outside the table.
    /// The key is the server's for that CDN, or the setting "streamSignKey".
    QString playAddress(const RVCdnsConfig& config, const QString& cdn, int quality) const;
    /// `t` and `sign` for a stream address: MD5 of the key, the address's path and `t`.
    static QString signedAddress(const QString& address, const QString& key, qint64 time);
    /// The stream that a signed address names, the same whenever it was signed.
    static QString unsignedAddress(const QString& address);

private:
    QString currentVid_;
    QString currentGid_;
    QString isp_;
    QString location_;
    QString currentCdnAddress_;
    std::map<QString, QStringList> dispatched_;
};

}  // namespace rovane
