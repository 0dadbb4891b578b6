#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/base/Handle.h"

/// Runs the stand-in game server and web server on free loopback ports for as long as it lives.
/// server/README.md lists the commands. Whatever goes wrong with the server is thrown, which fails the test.
class StandInServer {
public:
    StandInServer();
    ~StandInServer();

    int gamePort() const { return mGamePort; }
    /// The HTTP address of a path that begins with a slash.
    std::string addressOf(const std::string& path) const;
    std::string serverListAddress() const { return addressOf("/servers.json"); }

    /// Returns once the command has taken effect, with the lines that it printed.
    std::vector<std::string> command(const std::string& line);

    /// The journal's lines that begin with `prefix`, since the start.
    std::vector<std::string> journal(const std::string& prefix = "");

private:
    std::string readLine();

    pid_t mProcess = 0;
    engine::Descriptor mChannel;  ///< The server's standard input and output.
    int mGamePort = 0;
    int mWebPort = 0;
    std::vector<std::string> mJournal;
};
