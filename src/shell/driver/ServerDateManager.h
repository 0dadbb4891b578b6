#pragma once

#include "core/Singleton.h"
#include "engine/base/Weak.h"

/// Who is logged in, as the login reply told it.
struct LoginInfo : engine::Trackable {
    int m_iPlayerID = 0;
    int m_iRoleItemID = 0;  ///< 0 while the account has no role.
    int m_iTimeStamp = 0;
};

/// The record of the current login.
class ServerDateManager : public LoginInfo, public Singleton<ServerDateManager> {
public:
    static ServerDateManager* getInstance() { return Get(); }

    /// For another player or server: clears the record and has the scripts drop their data.
    void reset();
};
