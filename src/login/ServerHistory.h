#pragma once

#include <string>
#include <vector>

/// The servers that one account of the channel has logged in to, kept in the stored settings.
class ServerHistory {
public:
    static constexpr int kRecentSeverMax = 4;

    explicit ServerHistory(const std::string& account)
        : mDefaultKey("DefaultSeverID" + account), mRecentKey("RecentServerList" + account) {}

    /// The server of the last login.
    int getDefault(int fallback) const;
    /// The server at that place among the recent ones, the latest first; 0 when there is none.
    int getSereveIdByIdx(int index) const;

    /// Makes the server the default and the most recent.
    void recordLogin(int serverId);

private:
    void _updateLocalSeverId(int serverId);
    void _saveRecentlySeverId(int serverId);
    std::vector<int> storedRecentIds() const;

    std::string mDefaultKey;
    std::string mRecentKey;  ///< Holds each id with a comma after it: "12,7,3,".
};
