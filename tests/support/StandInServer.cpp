/*
 * Starts a Java process and talks to it in lines over one socket pair, which serves as its
 * standard input and output. The server greets with its ports; after that, each command is
 * answered by any number of lines and a closing "ok". Calls block until that answer is complete,
 * so a test can rely on a command's effect as soon as it returns.
 */
#include "support/StandInServer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <sstream>
#include <stdexcept>

#include "support/Paths.h"

namespace {

pid_t startServer(int channel) {
    const std::string jar = buildPath("server.jar");
    const char* arguments[] = {
        "java", "-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-XX:-UsePerfData", "-jar", jar.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates lose the close-on-exec flag that the socket itself carries, so the child
    // keeps just these two.
    posix_spawn_file_actions_adddup2(&actions, channel, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, channel, STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, "java", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start java");
    return process;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

StandInServer::StandInServer() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    mChannel = engine::Descriptor(ends[0]);
    // This process holds the server's end only within this statement. If it stayed open, readLine
    // would wait forever for a server that has ended.
    mProcess = startServer(engine::Descriptor(ends[1]).get());

    const std::string greeting = readLine();
    std::string ready;
    // The greeting is one word and two port numbers; anything else is taken as the error text.
    if (!(std::istringstream(greeting) >> ready >> mGamePort >> mWebPort)) throw std::runtime_error(greeting);
}

StandInServer::~StandInServer() {
    // Ends the server's standard input but still lets it write; the wait lasts until the process
    // has exited.
    shutdown(mChannel.get(), SHUT_WR);
    waitpid(mProcess, nullptr, 0);
}

std::string StandInServer::addressOf(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mWebPort) + path;
}

std::vector<std::string> StandInServer::command(const std::string& line) {
    const std::string sent = line + '\n';
    // Without MSG_NOSIGNAL, a server that is gone would kill the test by SIGPIPE instead of
    // showing up in readLine.
    send(mChannel.get(), sent.data(), sent.size(), MSG_NOSIGNAL);

    std::vector<std::string> printed;
    for (std::string answer = readLine(); answer != "ok"; answer = readLine()) {
        if (startsWith(answer, "error ")) throw std::runtime_error(sent + answer);
        printed.push_back(answer);
    }
    return printed;
}

std::vector<std::string> StandInServer::journal(const std::string& prefix) {
    // Lines once fetched are kept, so a later call with another prefix still finds them.
    for (const std::string& line : command("journal")) mJournal.push_back(line);

    std::vector<std::string> lines;
    for (const std::string& line : mJournal) {
        if (startsWith(line, prefix)) lines.push_back(line);
    }
    return lines;
}

std::string StandInServer::readLine() {
    std::string line;
    // Reads single bytes so as not to swallow the start of the next line.
    for (char letter = 0; read(mChannel.get(), &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    throw std::runtime_error("the stand-in server has ended");
}
