#include "Chat/Model/RVBlockUserModel.h"

namespace rovane {

RVBlockUserModel RVBlockUserModel::fromJson(const Json& json) {
    return {json["roomId"].safeString(),      json["blockUid"].safeString(),  json["blockName"].safeString(),
            json["msg"].safeString(),         json["ip"].safeString(),        json["type"].safeInteger(),
            json["operateName"].safeString(), json["createTime"].safeString()};
}

}  // namespace rovane
