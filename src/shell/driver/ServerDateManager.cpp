/*
 * Clears the login record first and then tells the scripts, which therefore find zeros in it.
 */
#include "shell/driver/ServerDateManager.h"

#include "shell/ScriptCalls.h"

void ServerDateManager::reset() {
    m_iPlayerID = m_iRoleItemID = m_iTimeStamp = 0;
    callScript("resetAllLuaDataAndScene");
}
